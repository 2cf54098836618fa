/*
 * Fades a knife in and out, and on contact damages enemies and pushes bodies away. Show and Hide
 * each stop the running routine before starting their own, so that a single fade drives the
 * sprite's alpha. Triggers and collisions both end in Strike.
 */
#include "core/super_weapons/super_knife_damage.h"

#include "core/services/sounds.h"
#include "core/stats/take_damage.h"
#include "platform/graphics/sprite.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/resources/fields.h"
#include "platform/scene/tween.h"

namespace {

constexpr float kLowestPitch = 0.8f;

}  // namespace

void SuperKnifeDamage::Describe(Fields& fields) {
    fields("m_damage_box", m_damage_box);
    fields("m_is_knocked", m_is_knocked);
    fields("m_force_knocked", m_force_knocked);
    fields("m_sound_kick", m_sound_kick);
}

void SuperKnifeDamage::OnCreate() { m_sprite = Owner().Get<Sprite>(); }

void SuperKnifeDamage::OnEnable() { Run(Fade(0, 1)); }

void SuperKnifeDamage::OnFrame() { m_sprite->SetFlipX(Owner().IsMirrored()); }

void SuperKnifeDamage::Show() {
    Owner().SetActive(true);
    // Comes after the switch-on, so that it also stops the fade from 0 that OnEnable may have just
    // started.
    StopRoutines();
    // A knife caught at alpha 0.4 goes from 0.4 to 1, still over the full fade time.
    Run(Fade(m_sprite->GetColor().a, 1));
}

void SuperKnifeDamage::Hide() {
    StopRoutines();
    Run(FadeAway());
}

Routine SuperKnifeDamage::Fade(float from, float to) {
    for (Tween fade(kFadeSeconds); fade.Advance(); co_await NextFrame{}) {
        m_sprite->SetAlpha(fade.Between(from, to));
    }
}

Routine SuperKnifeDamage::FadeAway() {
    // The object must stay active until the fade is done. If Show stops this routine midway, the
    // switch-off below is never reached.
    co_await Fade(1, 0);
    Owner().SetActive(false);
}

void SuperKnifeDamage::OnTriggerEnter(Collider& other) { Strike(other.Owner()); }

void SuperKnifeDamage::OnCollisionEnter(const Collision& collision) { Strike(collision.m_other.Owner()); }

void SuperKnifeDamage::Strike(const Object& victim) {
    TakeDamage* receiver = victim.Get<TakeDamage>();
    if (!receiver) return;
    // Damage and sound are for enemies only, but the push below applies to whatever has a
    // TakeDamage and a Body.
    if (victim.HasTag("Enemy")) {
        receiver->Damage(m_damage_box);
        sounds::Restart(m_sound_kick, kLowestPitch);
    }
    Body* body = m_is_knocked ? victim.Get<Body>() : nullptr;
    // Normalizing makes the push equally strong at any distance: with force 20, a victim offset by
    // (3, 4) gets (12, 16).
    if (body) body->ApplyImpulse(m_force_knocked * Normalized(victim.Position() - Owner().Position()));
}

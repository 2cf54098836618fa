/*
 * Lands a blow in two stages. Kick stores the packet and starts the animation, and the "OnAttack"
 * cue later strikes whatever stands in the box with that stored packet.
 */
#include "core/weapons/melee.h"

#include "core/services/get_layer_mask.h"
#include "core/stats/take_damage.h"
#include "platform/animation/animator.h"
#include "platform/graphics/sprite.h"
#include "platform/physics/physics.h"
#include "platform/resources/fields.h"
#include "platform/scene/cues.h"

void Melee::Kick(const std::shared_ptr<DamageBox>& damage) {
    // The packet is shared and not copied, so a change made to it before the cue still alters the
    // blow. A null one replaces the packet of an earlier kick.
    m_damage_box = damage;
    if (m_animator) m_animator->Play("Kick");
}

// A blow that only shows what another device counts comes without a packet: it is heard, and hurts nobody.
void Melee::OnAttack() const {
    const LayerMask enemies = MaskOf(GetLayerMask::Instance()->GetEnemy());
    for (const Collider* collider : Physics::OverlapBox(BlowCentre(), m_size_kick_attak, enemies)) {
        const TakeDamage* receiver = collider->Owner().Get<TakeDamage>();
        if (!receiver) continue;
        if (m_damage_box) receiver->Damage(*m_damage_box);
        // It sounds for each receiver struck, so a swing that meets none plays no kick sound.
        PlayKickSound(m_sound_kick);
    }
}

void Melee::SetColorArm(Color color) const {
    if (m_left_arm) m_left_arm->SetColor(color);
    if (m_right_arm) m_right_arm->SetColor(color);
}

void Melee::Describe(Fields& fields) {
    fields("m_sound_swing", m_sound_swing);
    fields("m_sound_kick", m_sound_kick);
    fields("m_size_kick_attak", m_size_kick_attak);
}

void Melee::ListCues(Cues& cues) {
    cues("OnAttack", [this] { OnAttack(); });
    cues("OnSoundSwing", [this] { OnSoundSwing(); });
}

void Melee::Init() {
    // The arms are found by object name, so renaming those objects breaks the link.
    m_left_arm = Owner().Find<Sprite>("ЛеваяРука");
    m_right_arm = Owner().Find<Sprite>("ПраваяРука");
    m_animator = Owner().Get<Animator>();
}

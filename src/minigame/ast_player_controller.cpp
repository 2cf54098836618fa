/*
 * Steers the ship by dragging: OnFrame reads the pointer and keeps the guns firing, while OnStep
 * turns the drag into a force on the body. A hit turns the ship into a wreck and broadcasts
 * AstrPlayerIsDead; it does not revive itself but waits for AstRelife. ShowWreck switches the guns
 * and the collider together, so a wreck neither shoots nor touches anything.
 */
#include "minigame/ast_player_controller.h"

#include "core/events.h"
#include "core/services/sounds.h"
#include "core/stats/take_damage.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"

namespace {

// Counted from the moment of revival, not from the death before it.
constexpr Seconds kImmortality{2.5f};
constexpr float kLowestDeathPitch = 0.9f;

}  // namespace

void AstPlayerController::Describe(Fields& fields) {
    fields("m_speed", m_speed);
    fields("m_max_power", m_max_power);
    // OnStep divides by this value.
    if (m_max_power <= 0) fields.Fail("m_max_power must be above 0");
    fields("m_explosion", m_explosion);
    fields("m_sound_dead", m_sound_dead);
}

void AstPlayerController::OnCreate() {
    m_position_player = &Owner();
    // Taken once at creation, so each revival returns to the place the ship was built at, not to
    // where it was lost.
    m_start_position = Owner().Position();
    m_rbd = Owner().Get<Body>();
    m_gun_1 = &Owner().Require<AstGun>("All/GunPos_1");
    m_gun_2 = &Owner().Require<AstGun>("All/GunPos_2");
    m_take_damage = Owner().Get<TakeDamage>();
    m_animator = Owner().Get<Animator>();
    m_hull = Owner().Get<Collider>();
    m_shield = Owner().Find("Shield");
    m_is_sound = sounds::AreOn();
}

void AstPlayerController::OnEnable() {
    if (m_rbd) m_rbd->SetVelocity({});
    m_is_move = false;
    m_is_shoot = true;
    if (m_animator) m_animator->Play("Idle");
    m_is_dead = false;
    ShowWreck(false);
    if (m_take_damage) {
        WhileEnabled(m_take_damage->DelegateOnDamage.Listen([this](const DamageBox& damage) { SlotOnDamage(damage); }));
    }
    WhileEnabled(events::AstRelife.Listen([this] { AstRelife(); }));
}

void AstPlayerController::OnFrame() {
    const Finger pointer = Input::Pointer();
    if (pointer.m_pressed) {
        m_mouse_start = pointer.m_position;
        m_is_move = true;
    }
    if (pointer.m_held) {
        m_mouse_end = pointer.m_position;
        // Measured from where the finger went down, so the ship need not be under the finger.
        const Vec2 drag = m_mouse_end - m_mouse_start;
        m_direction = Normalized(drag);
        // A drag longer than the limit pulls no harder than one at the limit.
        m_magnitude = std::min(Length(drag), m_max_power);
    }
    if (pointer.m_released) m_is_move = false;
    if (m_is_shoot) {
        // Asked every frame; each gun's own cooldown sets the real rate of fire.
        m_gun_1->Shoot();
        m_gun_2->Shoot();
    }
}

void AstPlayerController::OnStep() {
    // The drag's share of the limit scales the speed: with a limit of 4 and a speed of 100, a drag
    // of 2 gives 50, times the step.
    if (m_is_move && m_rbd) m_rbd->ApplyForce(m_direction * (m_magnitude * m_speed / m_max_power) * Time::kStep);
}

void AstPlayerController::SetBullet(AstGun::CurrBullet curr_bullet) {
    m_gun_1->SetBullet(curr_bullet);
    m_gun_2->SetBullet(curr_bullet);
}

void AstPlayerController::SlotOnDamage(const DamageBox& damage) {
    if (m_is_imortal || !damage.HurtsPlayers() || m_is_dead) return;
    if (m_is_sound) sounds::UnlessPlaying(m_sound_dead, kLowestDeathPitch);
    Pool::SpawnAt(m_explosion, Owner());
    // Set before the broadcast, so that damage arriving while listeners run cannot cost a second
    // life.
    m_is_dead = true;
    ShowWreck(true);
    if (m_animator) m_animator->Play("Dead");
    events::AstrPlayerIsDead.Broadcast();
}

void AstPlayerController::AstRelife() {
    m_is_shoot = true;
    if (m_animator) m_animator->Play("Idle");
    m_is_dead = false;
    ShowWreck(false);
    // The better bullets from a bonus end with the life that won them.
    SetBullet(AstGun::CurrBullet::BULLET_1);
    Owner().SetPosition(m_start_position);
    // Ends a shield timer still running from an earlier revival, which would otherwise cut the new
    // protection short.
    StopRoutines();
    Run(Imortal());
}

void AstPlayerController::ShowWreck(bool wrecked) {
    m_is_shoot = !wrecked;
    if (m_hull) m_hull->SetEnabled(!wrecked);
}

Routine AstPlayerController::Imortal() {
    m_is_imortal = true;
    if (m_shield) m_shield->SetActive(true);
    co_await kImmortality;
    m_is_imortal = false;
    if (m_shield) m_shield->SetActive(false);
}

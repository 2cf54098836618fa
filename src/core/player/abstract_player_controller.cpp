/*
 * Moves, aims, turns and animates a player character from the input axes and the target that the
 * search found. Aiming leaves its direction in m_aim, which Face reads to choose the side. The
 * gun's angle is signed for the side he faced when it was set, so the two are remembered together.
 * OnCreate has to run first, as the steps use its handles without checking them.
 */
#include "core/player/abstract_player_controller.h"

#include "core/player/abstract_player_stat.h"
#include "core/player/target_aim_to_enemy.h"
#include "core/services/sounds.h"
#include "platform/animation/animator.h"
#include "platform/graphics/sprite.h"
#include "platform/input/virtual_input.h"
#include "platform/physics/body.h"
#include "platform/scene/time.h"
#include "platform/widgets/stick.h"

namespace {

/// An aim with less than this to either side leaves the gun as it is.
constexpr float kLeastSidewaysAim = 0.01f;
/// Keeps the gun's angle off exactly 0.
constexpr float kAngleNudge = 0.00001f;

constexpr float kRunningSpeedSquared = 0.15f;
constexpr float kSlowestAudibleTime = 0.1f;
constexpr float kLowestStepPitch = 0.8f;
constexpr float kStepVolume = 0.1f;

}  // namespace

void AbstractPlayerController::OnCreate() {
    m_rb2d = Owner().Get<Body>();
    m_animator = Owner().Get<Animator>();
    m_player_stat = Owner().Get<AbstractPlayerStat>();
    m_gun_slot = Owner().Find("Sprites/SlotGuns");
    m_aim_rot = Owner().Find("AIM");
    m_aim_rot_sprite = m_aim_rot->Find<Sprite>("Sprite");
    m_target_aim_enemy = Owner().GetInChildren<TargetAIMtoEnemy>();
    // Read once, so a later change of the setting isn't picked up here.
    m_is_sound = sounds::AreOn();
}

void AbstractPlayerController::OnSearched() {
    if (m_enemy_target) {
        m_target_aim_enemy->ShowTarget(m_enemy_target);
    } else {
        HideMarker();
    }
}

void AbstractPlayerController::Move() {
    m_rb2d->ApplyForce(Axes(m_str_horizontal, m_str_vertical) * m_player_stat->m_speed.Value() * Time::kStep);
}

// Asking whether the stick is held, and not for its presses, stays right when one comes while he lies dead.
void AbstractPlayerController::AimByStickOrTarget() {
    if (VirtualInput::Held(m_str_hfire)) {
        AimAlong(Axes(m_str_hfire, m_str_vfire));
    } else if (m_enemy_target) {
        AimAtTarget();
    } else {
        // With no new aim the old angle is kept, negated if he has turned since it was stored. The
        // stored pair stays unchanged, so turning back restores the same angle.
        PointGun(m_eye_direction == m_prev_eye_direction ? m_prev_angle : -m_prev_angle);
    }
}

void AbstractPlayerController::AimAtTarget() {
    // Needs a target. The length is taken out, so the sideways limit in AimAlong works alike at
    // any distance.
    AimAlong(Normalized(m_enemy_target->Position() - m_gun_slot->Position()));
}

void AbstractPlayerController::Face() {
    // A purely vertical aim names no side, so he keeps the one he has.
    if (m_aim.x == 0) return;
    m_eye_direction = m_aim.x > 0 ? EyeDir::RIGHT : EyeDir::LEFT;
    Owner().SetLocalScale({glm::sign(m_aim.x), Owner().LocalScale().y});
}

void AbstractPlayerController::Animate(bool is_dead) {
    m_aim_rot_sprite->SetEnabled(!is_dead);
    if (is_dead) return m_animator->Play("Dead");
    if (glm::dot(m_rb2d->Velocity(), m_rb2d->Velocity()) <= kRunningSpeedSquared) return m_animator->Play("Idle");

    m_animator->Play("Run");
    if (m_is_sound && Time::Scale() > kSlowestAudibleTime)
        sounds::UnlessPlaying("step3", kLowestStepPitch, kStepVolume);
}

void AbstractPlayerController::HideMarker() { m_target_aim_enemy->FastHide(); }

void AbstractPlayerController::TakeMouse() { Stick::SetMouseOrigin(m_aim_rot); }

bool AbstractPlayerController::IsAutoAimHeld() { return VirtualInput::Held("AShot1"); }

Vec2 AbstractPlayerController::Axes(std::string_view horizontal, std::string_view vertical) {
    return {VirtualInput::Axis(horizontal), VirtualInput::Axis(vertical)};
}

void AbstractPlayerController::AimAlong(Vec2 direction) {
    m_aim = direction;
    // m_aim is already set here, so Face can still turn him when the gun is left alone.
    if (std::abs(direction.x) <= kLeastSidewaysAim) return;
    // Dropping the sign of x gives (-1, 1) and (1, 1) the same elevation; the side he faces then
    // decides its sign.
    const float elevation = AngleOf({std::abs(direction.x), direction.y});
    m_prev_angle = (m_eye_direction == EyeDir::LEFT ? -elevation : elevation) + kAngleNudge;
    m_prev_eye_direction = m_eye_direction;
    PointGun(m_prev_angle);
}

void AbstractPlayerController::PointGun(float angle) {
    // HoldsLevel affects the gun slot alone; the aim arrow turns regardless.
    m_gun_slot->SetAngle(HoldsLevel() ? 0 : angle);
    m_aim_rot->SetAngle(angle);
}

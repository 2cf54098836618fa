/*
 * Swings a gun slot towards a target at a limited speed and decides when a shot may leave. TakeAim
 * turns the slot through TurnTo and judges the error that it returns, while TurnLevel brings the
 * slot back to zero.
 */
#include "core/weapons/gun_mount.h"

#include "core/services/get_layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/resources/fields.h"
#include "platform/scene/time.h"

namespace {

constexpr float kSteadyWithin = 0.5f;
constexpr float kFireWithin = 5;

}  // namespace

void GunMount::Describe(Fields& fields) { fields("m_move_rot_gun", m_move_rot_gun); }

float GunMount::TurnTo(Object& slot, Vec2 target, bool faces_left) const {
    // Facing left, a target at 170 degrees wants the slot at -10.
    const float wanted = AngleOf(target - slot.Position()) - (faces_left ? 180 : 0);
    const float error = std::abs(TurnBetween(slot.Angle(), wanted));
    if (error > kSteadyWithin) slot.SetAngle(TurnTowards(slot.Angle(), wanted, m_move_rot_gun * Time::Delta()));
    return error;
}

bool GunMount::TakeAim(Object& slot, const Object& gunner, Vec2 target, bool faces_left) const {
    const LayerMask walls = MaskOf(GetLayerMask::Instance()->GetBulletCollider());
    // TurnTo stands first so that the slot turns on every call; the wall check runs only within
    // five degrees.
    return TurnTo(slot, target, faces_left) < kFireWithin && !Physics::IsBlocked(gunner.Position(), target, walls);
}

void GunMount::TurnLevel(Object& slot) const {
    slot.SetAngle(TurnTowards(slot.Angle(), 0, m_move_rot_gun * Time::Delta()));
}

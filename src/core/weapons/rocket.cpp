/*
 * Steers a rocket from launch to blast. Enabling it starts a search that repeats until a target is
 * locked; from then on OnFrame turns the rocket while Propel pushes it along its nose. Either kind
 * of hit ends in Boom, and then the rocket is destroyed.
 */
#include "core/weapons/rocket.h"

#include "core/effects/common_functions.h"
#include "core/services/get_layer_mask.h"
#include "core/stats/aim_target.h"
#include "core/stats/take_damage.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/resources/fields.h"
#include "platform/scene/time.h"

namespace {

/// From this speed on, the motor gives full thrust in its first step.
constexpr float kInstantThrust = 3;

}  // namespace

void Rocket::Describe(Fields& fields) {
    AbstractBullet::Describe(fields);
    m_explosion.Describe(fields, "m_sound_explosion");
    fields("m_object_target", m_object_target);
    fields("m_radius_find_target", m_radius_find_target);
    fields("m_time_find_target", m_time_find_target);
    fields("m_rotate_rocket", m_rotate_rocket);
}

void Rocket::OnEnable() {
    AbstractBullet::OnEnable();
    // Rockets are reused, so the last flight's state is wiped, and before the search starts, or a
    // fresh lock could be lost.
    m_state = State::FIND_TARGET;
    m_target_transform = nullptr;
    m_target_object = nullptr;
    m_curr_speed = 0;
    Run(FindTarget());
}

Routine Rocket::FindTarget() {
    // The first search comes without a wait. After a lock the routine is over, so a rocket whose
    // target vanishes does not look for another.
    for (;; co_await Seconds{m_time_find_target}) {
        // Only the nearest candidate is tried in a pass; if a wall hides it, the rocket waits for
        // the next pass.
        Object* target = FindNearest();
        if (target && TryLockOn(*target)) co_return;
    }
}

Object* Rocket::FindNearest() const {
    const GetLayerMask& layers = *GetLayerMask::Instance();
    // Every value other than PLAYER hunts the enemy layer.
    const int layer = m_object_target == Constants::ObjectDamage::PLAYER ? layers.GetPlayer() : layers.GetEnemy();
    const Vec2 position = Owner().Position();

    Object* nearest = nullptr;
    for (const Collider* collider : Physics::OverlapCircle(position, m_radius_find_target, MaskOf(layer))) {
        Object& found = collider->Owner();
        if (!nearest || Distance(position, found.Position()) < Distance(position, nearest->Position()))
            nearest = &found;
    }
    return nearest;
}

bool Rocket::TryLockOn(Object& target) {
    Object& point = AimTarget::AimPointOf(target);
    const Vec2 line = point.Position() - Owner().Position();
    const LayerMask walls = MaskOf(GetLayerMask::Instance()->GetDefault());
    for (const Hit& hit :
         Physics::CastRay(Owner().Position(), line, std::min(Length(line), m_radius_find_target), walls)) {
        const Object* obstacle = &hit.m_collider->Owner();
        // Triggers, the rocket's own colliders and those of the target do not block the view.
        if (!hit.m_collider->IsTrigger() && obstacle != &Owner() && obstacle != &target) return false;
    }
    m_target_transform = &point;
    m_state = State::ATTACK_TARGET;
    return true;
}

void Rocket::OnFrame() {
    // Once the target is gone or inactive, the rocket keeps its last heading.
    if (m_state == State::ATTACK_TARGET && m_target_transform && m_target_transform->IsActive()) {
        const float wanted = AngleOf(m_target_transform->Position() - Owner().Position());
        Owner().SetAngle(TurnTowards(Owner().Angle(), wanted, m_rotate_rocket * Time::Delta()));
    }
    AbstractBullet::OnFrame();
}

void Rocket::Propel() {
    // Each step closes a fixed share of the gap to full speed. With `m_speed` at 1.5 the share is
    // a half, so the thrust goes 0.75, 1.125, 1.3125.
    m_curr_speed = Lerp(m_curr_speed, m_speed, m_speed / kInstantThrust);
    m_rb2d->ApplyForce(Owner().Forward() * m_curr_speed * Time::kStep);
}

void Rocket::HitBody(TakeDamage& receiver, const Touch& touch) {
    // Noted before HitWall sets off the blast, which leaves this object out because it has already
    // been hurt directly.
    m_target_object = &receiver.Owner();
    Hurt(receiver);
    HitWall(touch);
}

void Rocket::HitWall(const Touch& /*touch*/) {
    Boom();
    destroy_bullet();
}

void Rocket::Boom() {
    ShowBoom();
    // Without a packet the explosion is shown but hurts nobody.
    if (!Damage()) return;
    // The packet is shared with the shooter, so the wider choice of victims goes into a copy.
    DamageBox blast = *Damage();
    blast.m_object_damage = Constants::ObjectDamage::ALL;
    CommonFunctions::ExplosionDamageAndForceALLV2(m_explosion.m_explosion_force, Owner().Position(),
                                                  m_explosion.m_explosion_radius, blast, false, m_target_object);
}

/*
 * Finds the colliders in a circle and, for those whose object has a TakeDamage, pushes the object
 * away from the centre and deals it a share of the damage. The push has the same strength at any
 * distance; only the damage falls off.
 */
#include "core/effects/common_functions.h"

#include "core/stats/take_damage.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"

namespace {

constexpr float kFullDamageDistance = 2.5f;
constexpr float kEnemyMultiplier = 10;

float FallOff(float distance, float radius) {
    // With a radius of 10, a distance of 2 gives 1 and a distance of 5 gives 0.5. A large object
    // can touch the circle while its position lies outside, and the floor of 0 keeps its damage
    // from turning negative.
    return distance < kFullDamageDistance ? 1 : std::max(1 - distance / radius, 0.0f);
}

}  // namespace

void CommonFunctions::ExplosionDamageAndForceALLV2(float force, Vec2 centre, float radius, const DamageBox& damage,
                                                   bool is_coeff, const Object* no_damage) {
    for (const Collider* collider : Physics::OverlapCircle(centre, radius)) {
        const Object& victim = collider->Owner();
        const TakeDamage* receiver = victim.Get<TakeDamage>();
        if (!receiver || &victim == no_damage) continue;

        const Vec2 offset = victim.Position() - centre;
        if (Body* body = victim.Get<Body>()) body->ApplyForce(force * Normalized(offset));

        const float multiplier = is_coeff && victim.HasTag("Enemy") ? kEnemyMultiplier : 1;
        // A fresh copy for each hit, so that one victim's multiplier does not carry over to the
        // next.
        DamageBox share = damage;
        share.m_damage *= multiplier * FallOff(Length(offset), radius);
        receiver->Damage(share);
    }
}

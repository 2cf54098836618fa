#pragma once

#include "platform/math.h"

struct DamageBox;
class Object;

/// The one rule of area damage: every receiver in a circle is pushed and hurt, once for each of its colliders.
class CommonFunctions {
public:
    /// With `is_coeff`, enemies take ten times the damage.
    static void ExplosionDamageAndForceALL(float force, Vec2 centre, float radius, const DamageBox& damage,
                                           bool is_coeff) {
        ExplosionDamageAndForceALLV2(force, centre, radius, damage, is_coeff, nullptr);
    }

    /// The same, sparing `no_damage`.
    static void ExplosionDamageAndForceALLV2(float force, Vec2 centre, float radius, const DamageBox& damage,
                                             bool is_coeff, const Object* no_damage);
};

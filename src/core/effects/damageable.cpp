/*
 * Turns the speed of a collision above a threshold into lost health, which starts at MaxHealth and
 * stops at 0.
 */
#include "core/effects/damageable.h"

#include "platform/physics/collider.h"
#include "platform/resources/fields.h"

void Damageable::Describe(Fields& fields) {
    fields("MaxHealth", MaxHealth);
    fields("DamageForceThreshold", DamageForceThreshold);
    fields("DamageForceScale", DamageForceScale);
}

void Damageable::OnCollisionEnter(const Collision& collision) {
    const float excess = Length(collision.m_relative_velocity) - DamageForceThreshold;
    // With the default threshold 1 and scale 5, a knock at speed 3.5 costs 2.5 * 5 = 12.5, cut to
    // 12. An excess worth less than one point costs nothing.
    if (excess > 0) m_current_health = std::max(m_current_health - static_cast<int>(excess * DamageForceScale), 0);
}

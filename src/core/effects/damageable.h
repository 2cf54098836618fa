#pragma once

#include "platform/scene/component.h"

/// Loses health to hard collisions.
class Damageable : public Component {
public:
    int CurrentHealth() const { return m_current_health; }

    int MaxHealth = 0;

private:
    void Describe(Fields& fields) override;
    void OnStart() override { m_current_health = MaxHealth; }
    void OnCollisionEnter(const Collision& collision) override;

    /// The speed of the hardest knock that does no harm.
    float DamageForceThreshold = 1;
    float DamageForceScale = 5;
    int m_current_health = 0;
};

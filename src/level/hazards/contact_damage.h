#pragma once

#include "core/stats/damage_box.h"

/// Hurts whatever touches it, and enemies far more than players.
class ContactDamage : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override { Hurt(other); }
    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnStart() override;

    void Hurt(const Collider& other) const;

    DamageBox m_damage_box;
    DamageBox m_damage_box_for_enemy;
    bool m_is_knocked = false;
    float m_force_knocked = 20;
};

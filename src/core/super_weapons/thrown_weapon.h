#pragma once

#include "core/weapons/projectile.h"

/// A super weapon that is thrown, and spins through the air until its time is up.
class ThrownWeapon : public Projectile {
protected:
    struct Throw {
        float m_speed;
        float m_time_explosion;
        /// Degrees a second.
        float m_spin;
    };

    explicit ThrownWeapon(const Throw& defaults);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    Handle<Object> m_sprite;
    float m_spin;
};

/*
 * Declares a thrown weapon that overrides the end of its timer but not the touch, and so carries
 * its explosion and damage until then.
 */
#pragma once

#include "core/effects/explosion.h"
#include "core/stats/damage_box.h"
#include "core/super_weapons/thrown_weapon.h"

/// Bounces about until its fuse has burnt down.
class SuperGrenade : public ThrownWeapon {
public:
    SuperGrenade() : ThrownWeapon({.m_speed = 12, .m_time_explosion = 1, .m_spin = 600}) {}

private:
    void Describe(Fields& fields) override;
    void OnTimeUp() override;

    Explosion m_explosion{.m_explosion_radius = 5};
    DamageBox m_damage_box;
};

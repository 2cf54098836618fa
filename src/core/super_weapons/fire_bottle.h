#pragma once

#include "core/services/clip_names.h"
#include "core/super_weapons/thrown_weapon.h"

/// Bursts on whatever it touches first, and leaves a fire.
class FireBottle : public ThrownWeapon {
public:
    FireBottle() : ThrownWeapon({.m_speed = 700, .m_time_explosion = 2.5f, .m_spin = 600}) {}

private:
    void Describe(Fields& fields) override;
    void OnTouch(const Touch& /*touch*/) override { Burst(); }
    void OnTimeUp() override { Burst(); }

    void Burst();

    const Template* m_fire = nullptr;
    SoundName m_sound_expl = "expl";
};

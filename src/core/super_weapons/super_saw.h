#pragma once

#include "core/services/clip_names.h"
#include "core/stats/damage_box.h"
#include "core/super_weapons/thrown_weapon.h"
#include "core/weapons/impact_effects.h"

/// Cuts through bodies and bounces off walls until it flies apart.
class SuperSaw : public ThrownWeapon {
public:
    SuperSaw();

private:
    void Describe(Fields& fields) override;
    void OnTouch(const Touch& touch) override;
    void OnTimeUp() override;

    bool m_only_triggers = true;
    SoundName m_sound_expl = "expl";
    const Template* m_anim_explosion_2 = nullptr;
    ImpactEffects m_impacts;
    DamageBox m_damage_box;
};

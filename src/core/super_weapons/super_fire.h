#pragma once

#include "core/stats/damage_box.h"
#include "platform/scene/component.h"

class ParticleEmitter;

/// A burning patch of floor that hurts the enemies standing in it.
class SuperFire : public Component {
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { Run(Burn()); }

    Routine Burn();
    void Scorch();
    void SetBurning(bool burning);

    DamageBox m_damage_box;
    Handle<ParticleEmitter> m_fire_1;
    Handle<ParticleEmitter> m_fire_2;
};

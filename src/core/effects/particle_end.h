#pragma once

#include "core/effects/upright_effect.h"

class ParticleEmitter;

/// Puts a particle effect away when it has played out.
class ParticleEnd : public UprightEffect {
protected:
    explicit ParticleEnd(bool is_child_particle) : m_is_child_particle(is_child_particle) {}

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    virtual void PutAway() = 0;

    bool m_is_child_particle;
    Handle<ParticleEmitter> m_particle_system;
};

/// Returns a finished particle effect to the pool.
class DespawnParticle : public ParticleEnd {
public:
    DespawnParticle() : ParticleEnd(true) {}

private:
    void PutAway() override;
};

/// Switches a finished particle effect off.
class DisableParticle : public ParticleEnd {
public:
    DisableParticle() : ParticleEnd(false) {}

private:
    void Describe(Fields& fields) override;
    void PutAway() override;

    bool m_is_parent_null = false;
};

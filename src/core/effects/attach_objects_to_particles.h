#pragma once

#include <vector>

#include "platform/scene/component.h"

class ParticleEmitter;

/// Carries a copy of a template, such as a light, on each live particle of the effect on its object.
class AttachObjectsToParticles : public Component {
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLateFrame() override;

    const Template* m_Prefab = nullptr;
    Handle<ParticleEmitter> m_ParticleSystem;
    std::vector<Handle<Object>> m_Instances;
};

/*
 * Keeps a list of spawned copies paired by index with the emitter's particles, and matches
 * positions and active states after each frame's updates.
 */
#include "core/effects/attach_objects_to_particles.h"

#include "platform/animation/particle_emitter.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"

void AttachObjectsToParticles::Describe(Fields& fields) { fields.Require("m_Prefab", m_Prefab); }

void AttachObjectsToParticles::OnStart() { m_ParticleSystem = Owner().Get<ParticleEmitter>(); }

void AttachObjectsToParticles::OnLateFrame() {
    if (!m_ParticleSystem) return;
    const auto particles = m_ParticleSystem->Particles();
    while (m_Instances.size() < particles.size()) m_Instances.emplace_back(Pool::SpawnAt(m_Prefab, Owner()));

    // The list grows but never shrinks. With five copies and three particles, copies 3 and 4 are
    // switched off and wait for the count to rise again.
    for (std::size_t i = 0; i < m_Instances.size(); ++i) {
        Object* copy = m_Instances[i];
        if (!copy) continue;
        if (i < particles.size()) {
            const Vec2 position = particles[i].m_position;
            // A local emitter's positions are relative to its object, so they are converted to
            // world positions first.
            copy->SetPosition(m_ParticleSystem->IsLocal() ? Owner().WorldPose().ToWorld(position) : position);
        }
        copy->SetActive(i < particles.size());
    }
}

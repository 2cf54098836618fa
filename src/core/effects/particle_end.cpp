/*
 * Checks each frame whether the emitter has stopped, then calls PutAway, where the two subclasses
 * differ: one returns the object to the pool, the other switches it off.
 */
#include "core/effects/particle_end.h"

#include "platform/animation/particle_emitter.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"

void ParticleEnd::Describe(Fields& fields) { fields("m_is_child_particle", m_is_child_particle); }

void ParticleEnd::OnCreate() {
    m_particle_system = m_is_child_particle ? Owner().GetInChildren<ParticleEmitter>() : Owner().Get<ParticleEmitter>();
}

void ParticleEnd::OnFrame() {
    // With no emitter there is nothing to wait for, so the object is put away on its first frame.
    if (!m_particle_system || !m_particle_system->IsPlaying()) PutAway();
}

void DespawnParticle::PutAway() { Pool::Despawn(Owner()); }

void DisableParticle::Describe(Fields& fields) {
    ParticleEnd::Describe(fields);
    fields("m_is_parent_null", m_is_parent_null);
}

void DisableParticle::PutAway() {
    // Once detached, the object is no longer affected by what happens to its former parent.
    if (m_is_parent_null) Owner().SetParent(nullptr);
    Owner().SetActive(false);
}

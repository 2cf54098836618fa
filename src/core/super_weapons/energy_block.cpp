/*
 * Reacts to the player's touch by announcing a full super weapon, playing a sound, leaving a shine
 * effect and returning to the pool. The announcement is a broadcast, so the block needs no link to
 * the gauges.
 */
#include "core/super_weapons/energy_block.h"

#include "core/events.h"
#include "core/services/sounds.h"
#include "platform/physics/collider.h"
#include "platform/resources/fields.h"
#include "platform/scene/cues.h"
#include "platform/scene/pool.h"

namespace {

constexpr float kLowestPitch = 0.5f;

}  // namespace

void EnergyBlock::Describe(Fields& fields) {
    fields("m_shine", m_shine);
    fields("m_sound", m_sound);
}

void EnergyBlock::ListCues(Cues& cues) {
    cues("destroy_object", [this] { destroy_object(); });
}

void EnergyBlock::OnTriggerEnter(Collider& other) {
    // The flag keeps a further touch, before the block is gone, from filling the gauges twice.
    if (m_is_activate || !other.Owner().HasTag("Player")) return;
    events::SuperWeaponFull.Broadcast();
    sounds::Restart(m_sound, kLowestPitch);
    Pool::SpawnAt(m_shine, Owner());
    m_is_activate = true;
    destroy_object();
}

void EnergyBlock::destroy_object() { Pool::Despawn(Owner()); }

/*
 * Hands its buff to the BuffManager of the player who touches it, then plays its sound, spawns its
 * shine and despawns. An animation cue can also despawn it untaken.
 */
#include "level/buffs/buff_effect.h"

#include "core/services/sounds.h"
#include "level/buffs/buff.h"
#include "level/buffs/buff_manager.h"
#include "platform/physics/collider.h"
#include "platform/resources/fields.h"
#include "platform/scene/cues.h"
#include "platform/scene/pool.h"

namespace {

constexpr float kLowestPitch = 0.5f;

}  // namespace

void BuffEffect::destroy_object() { Pool::Despawn(Owner()); }

void BuffEffect::Describe(Fields& fields) {
    fields("m_buff", m_buff);
    fields("m_sound", m_sound);
    fields("m_shine", m_shine);
}

void BuffEffect::ListCues(Cues& cues) {
    cues("destroy_object", [this] { destroy_object(); });
}

void BuffEffect::OnTriggerEnter(Collider& other) {
    if (m_is_activate || !other.Owner().HasTag("Player")) return;
    // Set before anything else, so that a second contact can't hand the buff out again; OnEnable
    // clears it for the next use.
    m_is_activate = true;
    BuffManager* manager = other.Owner().Get<BuffManager>();
    if (!manager) return;
    manager->AddBuff(m_buff);
    sounds::Restart(m_sound, kLowestPitch);
    Pool::SpawnAt(m_shine, Owner());
    destroy_object();
}

/*
 * Fires rockets one at a time for four seconds, reading the aim's position and angle afresh for
 * each, so the stream follows the aim as it turns.
 */
#include "core/super_weapons/super_rocket_manager.h"

#include "core/weapons/shots.h"
#include "platform/resources/fields.h"
#include "platform/scene/tween.h"

namespace {

constexpr float kDuration = 4;
constexpr float kInterval = 0.5f;

}  // namespace

void SuperRocketManager::Describe(Fields& fields) {
    m_volley.Describe(fields, "m_rocket");
    fields("m_is_flip", m_is_flip);
}

void SuperRocketManager::Attack() {
    // A new attack ends the running stream.
    StopRoutines();
    Run(FireRockets());
}

Routine SuperRocketManager::FireRockets() {
    Cadence cadence(kInterval);
    for (Tween time(kDuration); time.Advance(); co_await NextFrame{}) {
        if (cadence.IsDue()) m_volley.FireOne(Aim().Position(), shots::FiringAngle(Aim(), m_is_flip));
    }
}

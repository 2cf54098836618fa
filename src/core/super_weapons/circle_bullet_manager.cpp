/*
 * Attack starts a routine that fires a ring whenever the cadence is due, for five seconds, from
 * wherever the owner then stands.
 */
#include "core/super_weapons/circle_bullet_manager.h"

#include "platform/scene/object.h"
#include "platform/scene/tween.h"

namespace {

constexpr float kDuration = 5;
constexpr float kInterval = 0.3f;

}  // namespace

void CircleBulletManager::Attack() {
    // A new attack replaces one still running, so two sets of rings do not overlap.
    StopRoutines();
    Run(FireRings());
}

Routine CircleBulletManager::FireRings() {
    m_volley.RestartRings();
    Cadence cadence(kInterval);
    for (Tween time(kDuration); time.Advance(); co_await NextFrame{}) {
        if (cadence.IsDue()) m_volley.FireRing(Owner().Position(), Owner().Angle());
    }
}

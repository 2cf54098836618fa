/*
 * Each time the drone is enabled it plays its entrance, waits out its time and plays its exit.
 * Serve does not remove the object; that is left to DestroyDrone.
 */
#include "core/super_weapons/drone.h"

#include "core/super_weapons/ai_drone_move.h"
#include "platform/animation/animator.h"
#include "platform/resources/fields.h"
#include "platform/scene/cues.h"
#include "platform/scene/pool.h"

void Drone::Describe(Fields& fields) { fields("m_time_left", m_time_left); }

void Drone::ListCues(Cues& cues) {
    // Lets an animation or the like end the drone by name, so it can stay until its exit has been
    // seen.
    cues("DestroyDrone", [this] { DestroyDrone(); });
}

void Drone::OnCreate() {
    m_animator = Owner().Get<Animator>();
    m_ai_drone_move = Owner().Get<AIDroneMove>();
}

Routine Drone::Serve() {
    m_animator->Play("Shoow");
    co_await Seconds{m_time_left};
    m_animator->Play("Hide");
}

void Drone::SetTargetPlayer(Object* point) { m_ai_drone_move->SetTargetPlayer(point); }

void Drone::DestroyDrone() { Pool::Despawn(Owner()); }

/*
 * Polls a stroll on a countdown instead of in every frame: when due, it either checks whether the
 * current walk has ended or draws one new point. A blocked point costs a whole period, since the
 * next draw waits for the countdown.
 */
#include "level/enemies/ai_zombie_random_behaviour.h"

#include "level/enemies/countdown.h"
#include "platform/navigation/nav_agent.h"
#include "platform/resources/fields.h"

void AIZombieRandomBehaviour::Describe(Fields& fields) {
    fields.Sibling(m_nav_mesh_agent);
    fields("m_time_update", m_time_update);
    fields("m_radius_find_point", m_radius_find_point);
    fields("m_radius", m_radius);
    fields("m_speed_walk", m_speed_walk);
}

void AIZombieRandomBehaviour::OnEnable() {
    m_nav_mesh_agent->SetSpeed(m_speed_walk);
    m_stroll.Forget();
}

void AIZombieRandomBehaviour::OnFrame() {
    if (!IsDue(m_colldown_update, m_time_update)) return;
    if (m_stroll.IsUnderWay()) {
        m_stroll.CheckArrival(*m_nav_mesh_agent);
    } else {
        m_stroll.TryRandomPoint(*m_nav_mesh_agent, m_radius_find_point, m_radius);
    }
}

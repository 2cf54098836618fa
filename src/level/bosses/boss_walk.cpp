/*
 * Moves a boss through its agent and leaves the course of each walk to the stroll. Begin must run
 * first, since the other movement calls use the agent it stores.
 */
#include "level/bosses/boss_walk.h"

#include "level/enemies/countdown.h"
#include "level/enemies/gait.h"
#include "platform/navigation/nav_agent.h"
#include "platform/resources/fields.h"

using Constants::EyeDir;

void BossWalk::Describe(Fields& fields) {
    fields("m_time_update_move", m_time_update_move);
    fields("m_radius_find_point_move", m_radius_find_point_move);
    fields("m_radius", m_radius);
    fields("m_speed_walk", m_speed_walk);
}

void BossWalk::Begin(NavAgent& agent) {
    m_agent = &agent;
    m_agent->SetSpeed(m_speed_walk);
    // The absolute value keeps a boss that is already mirrored from passing on a negative base
    // size.
    m_base_scale_x = std::abs(agent.Owner().LocalScale().x);
}

void BossWalk::GoTo(Vec2 point) {
    // An attack or a stop may have halted the agent, so it is released before it gets a new goal.
    m_agent->Resume();
    m_stroll.GoTo(*m_agent, point);
}

void BossWalk::TryRandomPoint() {
    m_agent->Resume();
    m_stroll.TryRandomPoint(*m_agent, m_radius_find_point_move, m_radius);
}

void BossWalk::TakeOver() {
    m_agent->SetSpeed(m_speed_walk);
    m_agent->Resume();
}

void BossWalk::CheckArrival() {
    // The interval is asked first, so it is evaluated even when no walk is under way.
    if (IsDue(m_colldown_update_move, m_time_update_move) && m_stroll.IsUnderWay()) m_stroll.CheckArrival(*m_agent);
}

std::optional<EyeDir> BossWalk::Face() const {
    if (!HeadingOf(*m_agent)) return std::nullopt;
    // Only a walk to the right mirrors it; one straight up or down leaves it as it is drawn.
    const bool is_mirrored = m_agent->Velocity().x > 0;
    ::Face(m_agent->Owner(), is_mirrored ? EyeDir::RIGHT : EyeDir::LEFT, -m_base_scale_x);
    // Opposite to the side passed above: a velocity x of 1.5 returns LEFT, and exactly 0 returns
    // RIGHT.
    return is_mirrored ? EyeDir::LEFT : EyeDir::RIGHT;
}

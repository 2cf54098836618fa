/*
 * Remembers one destination and whether the walk to it is still on. Nothing here runs by itself:
 * the owner has to keep calling `CheckArrival` for a finished walk to be noticed.
 */
#include "level/enemies/stroll.h"

#include "core/services/get_layer_mask.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/scene/random.h"

namespace {

constexpr float kArrivalDistance = 0.2f;

}  // namespace

void Stroll::GoTo(NavAgent& agent, Vec2 point) {
    m_destionation = point;
    m_state_move = StateMove::IN_MOVE;
    agent.SetDestination(point);
}

void Stroll::TryRandomPoint(NavAgent& agent, float range, float clearance) {
    const Vec2 here = agent.Owner().Position();
    // With a range of 8 from (10, 5), x falls between 2 and 18, and y between -3 and 13.
    const Vec2 point = here + Vec2{Random::Real(-range, range), Random::Real(-range, range)};
    if (!Physics::IsBlocked(here, point, MaskOf(GetLayerMask::Instance()->GetDefault()), clearance)) GoTo(agent, point);
}

void Stroll::CheckArrival(const NavAgent& agent) {
    if (agent.IsPathPartial() || Distance(agent.Owner().Position(), m_destionation) < kArrivalDistance) Forget();
}

#pragma once

#include "platform/math.h"

class NavAgent;

/// Walks an agent to one point after another, and knows whether it is still on its way.
class Stroll {
public:
    enum class StateMove { IDLE, IN_MOVE };

    bool IsUnderWay() const { return m_state_move == StateMove::IN_MOVE; }

    void GoTo(NavAgent& agent, Vec2 point);
    /// Draws a point up to `range` away along each axis, and goes there if a circle of radius `clearance` can in a
    /// straight line.
    void TryRandomPoint(NavAgent& agent, float range, float clearance);
    /// Ends the walk if the agent has arrived, or never will.
    void CheckArrival(const NavAgent& agent);
    /// Ends the walk, and leaves the agent to itself.
    void Forget() { m_state_move = StateMove::IDLE; }

private:
    StateMove m_state_move = StateMove::IDLE;
    Vec2 m_destionation{};
};

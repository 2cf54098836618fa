#pragma once

#include "level/hazards/way_point.h"

/// Carries a saw along a path of way points, and over its bridges to other paths.
class SawMove : public Component {
public:
    enum class StateMoveWaypoints { FIND_WAY_POINTS, NEXT_WAYPOINT, WAIT };
    enum class StateDirection { MOVE_FORWARD, MOVE_BACK };
    enum class StateMove { IDLE, MOTION };

    void Describe(Fields& fields) override;

protected:
    void OnFrame() override;

private:
    void FindWayPoints();
    /// Does what the point just reached says.
    void ActOnWayPoint();
    void Move();
    void Arrive();
    /// Picks where to go from the point just reached, turning round at an end of the path.
    void ChooseNext();
    void Go();
    /// Stays where it is for good.
    void Halt();
    Routine WaitAndGo(float seconds);

    StateMoveWaypoints m_state_move_way_points = StateMoveWaypoints::FIND_WAY_POINTS;
    StateDirection m_state_directions = StateDirection::MOVE_FORWARD;
    StateMove m_state_move = StateMove::IDLE;
    float m_radius_find_way_points = 20;
    /// The point that it travels to, and once there, the point just reached.
    Handle<WayPoint> m_curr_waypoint;
    Handle<WayPoint> m_next_waypoint;
    float m_distance_stop = 0.5f;
    /// Units a second.
    float m_speed = 2;
};

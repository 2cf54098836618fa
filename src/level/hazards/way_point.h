#pragma once

#include "platform/scene/component.h"

/// A point of a path, and what a traveller is to do there.
class WayPoint : public Component {
public:
    enum class StateWayPoint { MOVE_NEXT, MOVE_BACK, WAIT_AND_MOVE_NEXT, RANDOM_MOVE_NEXT, END_ROAD };

    void Describe(Fields& fields) override;

    Handle<WayPoint> m_prev;
    Handle<WayPoint> m_next;
    /// A point of another path that a traveller may cross over to.
    Handle<WayPoint> m_bridge;
    StateWayPoint m_state_way_point = StateWayPoint::MOVE_NEXT;
    float m_wait_second_1 = 1;
    float m_wait_second_2 = 5;
};

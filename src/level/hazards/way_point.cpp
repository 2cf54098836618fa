/*
 * Exposes the path links, the behaviour state and both wait times of a point as named fields.
 */
#include "level/hazards/way_point.h"

#include "platform/resources/fields.h"

void WayPoint::Describe(Fields& fields) {
    fields("m_prev", m_prev);
    fields("m_next", m_next);
    fields("m_bridge", m_bridge);
    fields("m_state_way_point", m_state_way_point);
    fields("m_wait_second_1", m_wait_second_1);
    fields("m_wait_second_2", m_wait_second_2);
}

/*
 * Joins neighbouring children in both directions when the manager is created, then ties the last
 * to the first if the state is LOOPED.
 */
#include "level/hazards/way_points_manager.h"

#include "level/hazards/way_point.h"
#include "platform/resources/fields.h"

namespace {

constexpr std::size_t kFewestPoints = 3;

void Link(const Object& earlier, const Object& later) {
    WayPoint* from = earlier.Get<WayPoint>();
    WayPoint* to = later.Get<WayPoint>();
    // A child without a WayPoint breaks the chain: no link is made across it.
    if (!from || !to) return;
    from->m_next = to;
    to->m_prev = from;
}

}  // namespace

void WayPointsManager::Describe(Fields& fields) { fields("m_state", m_state); }

void WayPointsManager::OnCreate() {
    const auto& points = Owner().Children();
    if (points.size() < kFewestPoints) return;
    for (std::size_t i = 1; i < points.size(); ++i) Link(*points[i - 1], *points[i]);
    if (m_state == State::LOOPED) Link(*points.back(), *points.front());
}

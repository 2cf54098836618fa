#include "platform/navigation/route.h"

#include <utility>

#include "platform/navigation/detour.h"

namespace {

/// This near to a point, a walker is on it.
constexpr float kTolerance = 0.1f;
/// A goal that has moved this far since the plan is another goal; one that creeps is followed in between plans.
constexpr float kNewGoalDistance = 3;
/// From one of a walker's turns to the next.
constexpr float kLeastHeadway = 0.3f;

}  // namespace

Route::Route() { m_corridor.init(NavMesh::kLongestWay + 1); }

Spot Route::Here() const { return {m_corridor.getFirstPoly(), FromDetour(m_corridor.getPos())}; }

Vec2 Route::Locate(NavMesh& mesh, Vec2 position) {
    const bool is_current = std::exchange(m_mesh_version, mesh.Version()) == mesh.Version() && Here().m_polygon;
    if (is_current) {
        if (Here().m_point != position) m_corridor.movePosition(ToDetour(position).data(), mesh.Query(), mesh.Filter());
        if (Distance(Here().m_point, position) < kTolerance) return Here().m_point;
    }

    // It was put somewhere else, or pushed round a corner that the mesh would not let it cut.
    const Spot nearest = mesh.Nearest(position);
    if (!is_current || Distance(nearest.m_point, Here().m_point) > kTolerance) {
        m_corridor.reset(nearest.m_polygon, ToDetour(nearest.m_point).data());
        m_destination = m_planned_goal = std::nullopt;
    }
    return Here().m_point;
}

void Route::Aim(const NavMesh& mesh, Vec2 destination) {
    if (std::exchange(m_destination, destination) != destination) m_goal = mesh.Nearest(destination);
}

bool Route::IsPartial(NavMesh& mesh, Vec2 destination) {
    Aim(mesh, destination);
    // Whoever waits for a walker to arrive must learn that it has come as near as it ever will.
    const bool fell_short =
        Distance(Here().m_point, m_goal.m_point) < kTolerance / 2 && Distance(m_goal.m_point, destination) > kTolerance;
    return fell_short || !mesh.Leads(Here(), m_goal, destination);
}

Route::Leg Route::NextLeg(NavMesh& mesh, Vec2 destination, bool is_my_turn) {
    Aim(mesh, destination);
    if (!Here().m_polygon || !m_goal.m_polygon) return {};
    KeepUp(mesh, is_my_turn);

    // Detour counts the walker's own place among the corners, before it drops it.
    constexpr int kCorners = 4;
    std::array<float, std::size_t{kCorners} * 3> corners;
    std::array<unsigned char, kCorners> flags;
    std::array<dtPolyRef, kCorners> polygons;
    const int count =
        m_corridor.findCorners(corners.data(), flags.data(), polygons.data(), kCorners, mesh.Query(), mesh.Filter());
    if (count == 0) return {};
    const auto corner = [&](int index) { return &corners[static_cast<std::size_t>(index) * 3]; };
    if (count > 1) {
        m_corridor.optimizePathVisibility(corner(1), Distance(Here().m_point, FromDetour(corner(1))), mesh.Query(),
                                          mesh.Filter());
    }
    // Nobody steps exactly on a corner: one who waited for that would shuffle to and fro across it.
    int next = 0;
    while (next + 1 < count && Distance(FromDetour(corner(next)), Here().m_point) < kTolerance) ++next;
    return {FromDetour(corner(next)) - Here().m_point, next + 1 == count};
}

// While a walker gets on towards a goal that stands still it keeps its way, or it could dither between two.
void Route::KeepUp(NavMesh& mesh, bool is_my_turn) {
    const Vec2 here = Here().m_point;
    const bool is_held_up = is_my_turn && Distance(std::exchange(m_place_at_last_turn, here), here) < kLeastHeadway;
    if (!m_planned_goal || is_held_up) return Plan(mesh);
    const float drift = Distance(*m_planned_goal, m_goal.m_point);
    if (drift == 0) return;
    if (drift > kNewGoalDistance || is_my_turn) return Plan(mesh);
    m_corridor.moveTargetPosition(ToDetour(m_goal.m_point).data(), mesh.Query(), mesh.Filter());
}

void Route::Plan(NavMesh& mesh) {
    const std::span<const dtPolyRef> way = mesh.FindWay(Here(), m_goal);
    if (way.empty()) return;
    m_corridor.setCorridor(ToDetour(mesh.EndOf(way, m_goal)).data(), way.data(), static_cast<int>(way.size()));
    m_planned_goal = m_goal.m_point;
}

/*
 * Holds one Detour mesh for one clearance, shuts and opens its polygons as gates change, and finds
 * spots, joined areas and ways on it. `Close` sets the polygons' flags and then numbers the
 * islands from them, so it has to run before `Leads`, which looks islands up. `Nearest` turns
 * points into the spots that `FindWay` and `EndOf` work from.
 */
#include "platform/navigation/nav_mesh.h"

#include <utility>

#include "platform/navigation/detour.h"
#include "platform/navigation/mesh_builder.h"

namespace {

constexpr unsigned short kClosed = 0;
constexpr unsigned short kOpen = 1;
constexpr int kMostSearchNodes = 8192;
constexpr float kFirstReach = 0.5f;
/// A destination may lie this deep in a wall, and still count as reached from the floor beside it.
constexpr float kArmsLength = 1;

Vec2 CentreOf(const dtMeshTile& tile, const dtPoly& polygon) {
    Vec2 sum{};
    for (const unsigned short corner : std::span(polygon.verts, polygon.vertCount)) {
        sum += FromDetour(&tile.verts[static_cast<std::size_t>(corner) * 3]);
    }
    return sum / static_cast<float>(polygon.vertCount);
}

}  // namespace

NavMesh::NavMesh(const Ground& ground, float clearance)
    : m_clearance(clearance), m_span(Length(ground.m_bounds.Size())), m_mesh(BuildMesh(ground, clearance)) {
    if (m_mesh) m_query.init(m_mesh.get(), kMostSearchNodes);
    m_filter.setIncludeFlags(kOpen);
}

const dtMeshTile& NavMesh::Tile() const { return *std::as_const(*m_mesh).getTile(0); }

void NavMesh::Close(std::span<const Rect> gates) {
    if (!m_mesh) return;
    const dtMeshTile& tile = Tile();
    const Vec2 origin = FromDetour(tile.header->bmin);
    std::vector<CellBlock> closed;
    for (const Rect& gate : gates) closed.push_back(GrainsNear(gate, m_clearance, origin));
    for (dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
        const Cell grain((CentreOf(tile, polygon) - origin) / kMeshGrain);
        const auto covers = [&](const CellBlock& block) { return block.Contains(grain); };
        polygon.flags = std::ranges::any_of(closed, covers) ? kClosed : kOpen;
    }
    FindIslands();
    // A route that holds an older number starts its corridor over when it next locates its walker.
    m_version = ++s_versions;
}

// Floods out from each open polygon that has no number yet. If 0 and 1 touch, 2 is closed and 3
// stands alone, the islands become 1, 1, 0 and 4.
void NavMesh::FindIslands() {
    const dtMeshTile& tile = Tile();
    m_islands.assign(tile.header->polyCount, 0);
    std::vector<int> frontier;
    for (int seed = 0; seed < tile.header->polyCount; ++seed) {
        for (frontier = {seed}; !frontier.empty();) {
            const int index = frontier.back();
            frontier.pop_back();
            const dtPoly& polygon = tile.polys[index];
            if (m_islands[index] != 0 || polygon.flags == kClosed) continue;
            m_islands[index] = seed + 1;
            // Neighbours count from 1, and 0 is a wall.
            for (const int neighbour : std::span(polygon.neis, polygon.vertCount)) {
                if (neighbour != 0) frontier.push_back(neighbour - 1);
            }
        }
    }
}

int NavMesh::IslandOf(const Spot& spot) const { return m_islands[m_mesh->decodePolyIdPoly(spot.m_polygon)]; }

Spot NavMesh::Nearest(Vec2 point) const {
    Spot spot{0, point};
    // The box doubles until the hit is within its reach. At 0.5, a hit 0.6 away is refused,
    // because a polygon outside the box could be nearer.
    for (float reach = kFirstReach; m_mesh && reach < 4 * m_span; reach *= 2) {
        const DetourPoint extents{reach, reach, reach};
        DetourPoint nearest = ToDetour(point);
        m_query.findNearestPoly(ToDetour(point).data(), extents.data(), &m_filter, &spot.m_polygon, nearest.data());
        spot.m_point = FromDetour(nearest.data());
        if (spot.m_polygon && Distance(spot.m_point, point) <= reach) break;
    }
    return spot;
}

bool NavMesh::Leads(const Spot& from, const Spot& goal, Vec2 destination) const {
    // Polygon 0 is ruled out first, because `IslandOf` can't look it up. With a clearance of 0.4,
    // the destination may be up to 1.4 from its spot.
    return from.m_polygon && goal.m_polygon && IslandOf(from) == IslandOf(goal) &&
           Distance(goal.m_point, destination) <= m_clearance + kArmsLength;
}

std::span<const dtPolyRef> NavMesh::FindWay(const Spot& from, const Spot& goal) {
    if (!from.m_polygon || !goal.m_polygon) return {};
    const DetourPoint start = ToDetour(from.m_point);
    const DetourPoint end = ToDetour(goal.m_point);
    int count = 0;
    float clear_fraction = 0;
    DetourPoint wall_normal;
    m_query.raycast(from.m_polygon, start.data(), end.data(), &m_filter, &clear_fraction, wall_normal.data(),
                    m_way.data(), &count, kLongestWay);
    // A ray that a wall stops ends in another polygon than the goal's. Its way is then overwritten
    // by a full search, which leads as near as it can if the goal is shut off.
    if (count == 0 || m_way[count - 1] != goal.m_polygon) {
        m_query.findPath(from.m_polygon, goal.m_polygon, start.data(), end.data(), &m_filter, m_way.data(), &count,
                         kLongestWay);
    }
    return std::span(m_way).first(count);
}

Vec2 NavMesh::EndOf(std::span<const dtPolyRef> way, const Spot& goal) const {
    DetourPoint end;
    // This is the goal itself if the last polygon holds it, or else the nearest point on that
    // polygon's edge. The way must not be empty.
    m_query.closestPointOnPolyBoundary(way.back(), ToDetour(goal.m_point).data(), end.data());
    return FromDetour(end.data());
}

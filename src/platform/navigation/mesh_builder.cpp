/*
 * Builds a Detour mesh from flat rectangles. `PaintZones` numbers the cells of a grid, `LayFloor`
 * turns them into a Recast floor with ready-made regions, `BuildMesh` has Recast trace those into
 * contours and polygons, and `MeshOf` packs the result for Detour. Each step needs what the one
 * before it filled in, and a failure in Recast or Detour ends in null.
 */
#include "platform/navigation/mesh_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <map>

#include "platform/navigation/detour.h"

namespace {

/// In grains. Detour measures a way through the middles of the edges, which misleads it in long polygons.
constexpr int kLongestSide = 30;
/// In grains: little enough to keep every corner.
constexpr float kContourError = 0.1f;
/// Recast wants headroom, though the floor is flat and has nothing above it.
constexpr int kHeadroom = 3;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// 0 where nobody can stand; elsewhere one number for all the cells that the same gates cover.
Grid<int> PaintZones(const Ground& ground, float clearance) {
    const Vec2 origin = ground.m_bounds.min;
    Grid<int> zones(GrainsNear(ground.m_bounds, 0, origin).max, 1);
    const auto cells_near = [&](const Rect& area) {
        const CellBlock grains = GrainsNear(area, clearance, origin);
        // An area may reach past the bounds, above all once it has grown by the clearance, and its
        // cells must stay within the grid.
        return CellBlock{glm::max(grains.min, 0), glm::min(grains.max, zones.Size())};
    };

    int last_zone = 1;
    for (const Rect& gate : ground.m_gates) {
        // Maps each zone that the gate touches to a new one. Say the first gate turns part of zone
        // 1 into 2, and a second overlaps it, meeting zone 1 first: its cells in 1 become 3 and
        // those in 2 become 4, so the overlap has a number of its own.
        std::map<int, int> split_off;
        cells_near(gate).ForEach([&](Cell cell) {
            int& zone = split_off[zones[cell]];
            if (zone == 0) zone = ++last_zone;
            zones[cell] = zone;
        });
    }
    // Walls come last so that they win over gates: a gate painted over their 0 would give those
    // cells a new zone and make them floor.
    for (const Rect& wall : ground.m_walls) cells_near(wall).ForEach([&](Cell cell) { zones[cell] = 0; });
    return zones;
}

/// The floor is made of rectangles, so they serve as Recast's regions as they are.
bool LayFloor(rcContext& context, const Rect& bounds, const Grid<int>& zones, rcCompactHeightfield& floor) {
    const Cell size = zones.Size();
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    bool ok = rcCreateHeightfield(&context, *field, size.x, size.y, ToDetour(bounds.min).data(),
                                  ToDetour(bounds.max).data(), kMeshGrain, kMeshGrain);
    zones.All().ForEach([&](Cell cell) {
        if (zones[cell] != 0) ok = ok && rcAddSpan(&context, *field, cell.x, cell.y, 0, 0, RC_WALKABLE_AREA, 0);
    });
    // A climb of 0 still joins neighbouring cells, since every span lies at the same height.
    if (!ok || !rcBuildCompactHeightfield(&context, kHeadroom, 0, *field, floor)) return false;

    for (const CellBlock& block : MergeCells(zones, kLongestSide)) {
        // Counting up first makes the regions begin at 1, because Recast takes 0 for no region.
        const unsigned short region = ++floor.maxRegions;
        // A cell holds one span at most, so the index of its first span is enough.
        block.ForEach([&](Cell cell) { floor.spans[floor.cells[cell.y * size.x + cell.x].index].reg = region; });
    }
    return true;
}

std::unique_ptr<dtNavMesh> MeshOf(const rcPolyMesh& polygons) {
    dtNavMeshCreateParams params{.verts = polygons.verts,
                                 .vertCount = polygons.nverts,
                                 .polys = polygons.polys,
                                 .polyFlags = polygons.flags,
                                 .polyAreas = polygons.areas,
                                 .polyCount = polygons.npolys,
                                 .nvp = polygons.nvp,
                                 .cs = polygons.cs,
                                 .ch = polygons.ch,
                                 .buildBvTree = true};
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    auto mesh = std::make_unique<dtNavMesh>();
    // On success the mesh owns the data and frees it along with itself, as the flag asks; after a
    // failure it is still to be freed here.
    if (dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA))) return mesh;
    dtFree(data);
    return nullptr;
}

}  // namespace

std::unique_ptr<dtNavMesh> BuildMesh(const Ground& ground, float clearance) {
    // With false, Recast's log and timers stay off.
    rcContext context(false);
    const Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const bool ok = LayFloor(context, ground.m_bounds, PaintZones(ground, clearance), *floor) &&
                    rcBuildContours(&context, *floor, kContourError, 0, *contours) &&
                    rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons);
    return ok ? MeshOf(*polygons) : nullptr;
}

#pragma once

#include <DetourNavMeshQuery.h>

#include <array>
#include <memory>
#include <span>

#include "platform/navigation/ground.h"

/// A point on a navigation mesh.
struct Spot {
    /// 0 when the mesh has no open polygon at all.
    dtPolyRef m_polygon = 0;
    Vec2 m_point{};
};

/// Where walkers of one size can go.
class NavMesh {
public:
    static constexpr int kLongestWay = 512;

    NavMesh(const Ground& ground, float clearance);

    float Clearance() const { return m_clearance; }
    /// Changes whenever a gate does, and is never the same for two meshes.
    unsigned Version() const { return m_version; }

    /// Closes these gates and opens the others.
    void Close(std::span<const Rect> gates);

    Spot Nearest(Vec2 point) const;
    /// Whether a walker can get from the spot to `destination`, given the spot that is nearest to that.
    bool Leads(const Spot& from, const Spot& goal, Vec2 destination) const;

    /// The polygons on the way to the goal, or as near to it as one can get. Good until the next call.
    std::span<const dtPolyRef> FindWay(const Spot& from, const Spot& goal);
    /// Where a way that was found for the goal ends.
    Vec2 EndOf(std::span<const dtPolyRef> way, const Spot& goal) const;

    dtNavMeshQuery* Query() { return &m_query; }
    const dtQueryFilter* Filter() const { return &m_filter; }

private:
    const dtMeshTile& Tile() const;
    void FindIslands();
    int IslandOf(const Spot& spot) const;

    static inline unsigned s_versions = 0;

    float m_clearance;
    float m_span;
    unsigned m_version = ++s_versions;
    std::unique_ptr<dtNavMesh> m_mesh;
    dtNavMeshQuery m_query;
    dtQueryFilter m_filter;
    /// For each polygon, a number that it shares with all that can be reached from it; 0 for a closed one.
    std::vector<int> m_islands;
    std::array<dtPolyRef, kLongestWay> m_way{};
};

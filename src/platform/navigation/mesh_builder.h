#pragma once

#include <memory>

#include "platform/grid.h"
#include "platform/navigation/ground.h"

class dtNavMesh;

/// The grain of a navigation mesh: its corners lie on a grid this fine.
inline constexpr float kMeshGrain = 0.2f;

/// The grains of a mesh with that origin which lie within `clearance` of an area.
inline CellBlock GrainsNear(const Rect& area, float clearance, Vec2 origin) {
    const Rect near = area.Grown(clearance);
    return {glm::round((near.min - origin) / kMeshGrain), glm::round((near.max - origin) / kMeshGrain)};
}

/// The floor that lies at least `clearance` from every wall, in polygons that are each wholly within that distance
/// of a gate or wholly beyond it. Null when there is no such floor.
std::unique_ptr<dtNavMesh> BuildMesh(const Ground& ground, float clearance);

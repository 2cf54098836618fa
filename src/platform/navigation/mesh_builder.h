#pragma once

#include <memory>

#include "platform/navigation/ground.h"

class dtNavMesh;

/// The grain of a navigation mesh: its corners lie on a grid this fine.
inline constexpr float kMeshGrain = 0.2f;

/// The floor that lies at least `clearance` from every wall, in polygons that are each wholly within that distance
/// of a gate or wholly beyond it. Null when there is no such floor.
std::unique_ptr<dtNavMesh> BuildMesh(const Ground& ground, float clearance);

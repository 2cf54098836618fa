#pragma once

#include <array>

#include "platform/math.h"

/// Detour's floor is its x-z plane.
using DetourPoint = std::array<float, 3>;

inline DetourPoint ToDetour(Vec2 point) { return {point.x, 0, point.y}; }
inline Vec2 FromDetour(const float* point) { return {point[0], point[2]}; }

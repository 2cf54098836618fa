#pragma once

#include <vector>

#include "platform/math.h"

/// What a navigation mesh is made from.
struct Ground {
    Rect m_bounds;
    std::vector<Rect> m_walls;
    /// Places that can be closed and opened without making the mesh again.
    std::vector<Rect> m_gates;
};

#pragma once

#include "platform/math.h"

struct Source;

/// A point or a span of a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right.
struct Anchor {
    Vec2 m_min{0.5f, 0.5f};
    Vec2 m_max{0.5f, 0.5f};

    Vec2 Middle() const { return (m_min + m_max) * 0.5f; }
};

/// A name ("top_left", "center", "fill"), `[x, y]`, or `[left, bottom, right, top]`.
void Read(const Source& source, Anchor& anchor);

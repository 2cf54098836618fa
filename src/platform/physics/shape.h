#pragma once

#include <optional>

#include "platform/math.h"

/// A box, a circle or a point in the world.
struct Shape {
    Vec2 m_centre{};
    Vec2 m_half_size{};
    /// The direction of the box's width.
    Vec2 m_axis{1, 0};
    float m_radius = 0;

    static Shape Box(Vec2 centre, Vec2 size, Vec2 axis = {1, 0}) { return {centre, glm::abs(size) * 0.5f, axis}; }
    static Shape Circle(Vec2 centre, float radius) { return {.m_centre = centre, .m_radius = std::abs(radius)}; }

    bool IsBox() const { return m_half_size != Vec2{}; }
    Shape Moved(Vec2 by) const { return {m_centre + by, m_half_size, m_axis, m_radius}; }

    /// Holds the shape all the way along `travel`.
    Rect Bounds(Vec2 travel = {}) const;

    /// The fraction of `travel` after which it first touches the other, 0 if it does so from the start.
    std::optional<float> Sweep(Vec2 travel, const Shape& other) const;
};

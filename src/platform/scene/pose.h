#pragma once

#include "platform/math.h"

/// A place in the world: scaled first, then turned, then moved. A negative scale mirrors.
struct Pose {
    Vec2 m_position{};
    Vec2 m_scale{1, 1};
    float m_angle = 0;
    /// The direction of `m_angle`.
    Vec2 m_axis{1, 0};

    /// -1 in a mirror, where turns go the other way round.
    float Handedness() const { return (m_scale.x < 0) == (m_scale.y < 0) ? 1.0f : -1.0f; }

    Vec2 ToWorld(Vec2 local) const { return m_position + Rotated(local * m_scale, m_axis); }
    Vec2 ToLocal(Vec2 world) const { return Unscaled(Rotated(world - m_position, Vec2{m_axis.x, -m_axis.y})); }

    /// The smallest box in the world around a local rectangle.
    Rect BoundsOf(const Rect& local) const {
        const Vec2 size = glm::abs(local.Size() * m_scale);
        const Vec2 axis = glm::abs(m_axis);
        return Rect::Around(ToWorld(local.Centre()), axis * size.x + Vec2{axis.y, axis.x} * size.y);
    }

    /// Undoes the scale, as far as it can be undone.
    Vec2 Unscaled(Vec2 v) const { return {m_scale.x == 0 ? 0 : v.x / m_scale.x, m_scale.y == 0 ? 0 : v.y / m_scale.y}; }
};

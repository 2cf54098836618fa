/*
 * Computes a shape's bounds and the moment at which a moving shape first touches another. Each
 * shape is treated as a core, a box or a single point, with a radius around it. Sweep measures the
 * distance between the cores again and again, and moves on by what the gap allows.
 */
#include "platform/physics/shape.h"

#include <box2d/b2_distance.h>

#include <array>

#include "platform/physics/box2d.h"

namespace {

constexpr float kTouchingGap = 1e-3f;
constexpr int kMostAdvances = 16;

using Corners = std::array<b2Vec2, 4>;

/// The shape without its radius, around the origin. The result points into `corners`.
b2DistanceProxy CoreOf(const Shape& shape, Corners& corners) {
    const b2Vec2 one = ToBox2d(Rotated(shape.m_half_size, shape.m_axis));
    const b2Vec2 other = ToBox2d(Rotated(shape.m_half_size * Vec2{-1, 1}, shape.m_axis));
    // Runs round the box: half size (2, 1) unturned gives (2, 1), (-2, 1), (-2, -1), (2, -1). For
    // a circle all four coincide, and only one is used.
    corners = {one, other, -one, -other};
    b2DistanceProxy core;
    core.Set(corners.data(), shape.IsBox() ? static_cast<int>(corners.size()) : 1, 0);
    return core;
}

}  // namespace

Rect Shape::Bounds(Vec2 travel) const {
    const Vec2 axis = glm::abs(m_axis);
    // A turned box reaches out by both its sides: axis (0.6, 0.8) and half size (2, 1) give 2.0
    // across and 2.2 up.
    const Vec2 reach = axis * m_half_size.x + Vec2{axis.y, axis.x} * m_half_size.y + m_radius;
    return {m_centre - reach + glm::min(travel, {}), m_centre + reach + glm::max(travel, {})};
}

// Box2D's own casts miss the shape that they start in. This one advances by as much as the gap is sure to allow.
std::optional<float> Shape::Sweep(Vec2 travel, const Shape& other) const {
    if (!Bounds(travel).Overlaps(other.Bounds())) return std::nullopt;

    Corners corners;
    Corners other_corners;
    b2DistanceInput input{.proxyA = CoreOf(*this, corners), .proxyB = CoreOf(other, other_corners), .useRadii = false};
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // Kept between rounds, so that each b2Distance starts from the last one's result.
    b2SimplexCache cache{};

    float fraction = 0;
    for (int advance = 0; advance < kMostAdvances && fraction <= 1; ++advance) {
        input.transformA.p = ToBox2d(m_centre - other.m_centre + travel * fraction);
        b2DistanceOutput nearest;
        b2Distance(&nearest, &cache, &input);

        const float gap = nearest.distance - m_radius - other.m_radius;
        if (gap < kTouchingGap) return fraction;
        // How much of the gap a whole travel would close. The distance can't be 0 here, as the
        // cores would then have counted as touching.
        const float closing = glm::dot(travel, FromBox2d(nearest.pointB - nearest.pointA)) / nearest.distance;
        // Convex shapes that don't near each other along their shortest gap will not meet further
        // on.
        if (closing <= 0) break;
        // Aims half a touching gap too far, so that the next round counts as a touch: a gap of 1
        // and a head-on travel of 4 give 0.249875, which leaves 0.0005.
        fraction += (gap - kTouchingGap / 2) / closing;
    }
    return std::nullopt;
}

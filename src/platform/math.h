#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

/// A point or a direction on the floor: x to the right, y up the screen.
using Vec2 = glm::vec2;

// Every angle in the game is in degrees, counter-clockwise from the x axis.

constexpr float ToRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float ToDegrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Blends numbers, points or colours. It never overshoots, and lands exactly on `to`.
template <class T>
T Lerp(T from, T to, float fraction) {
    return fraction >= 1 ? to : from + (to - from) * std::max(fraction, 0.0f);
}

inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{};
}

inline Vec2 DirectionOf(float angle) { return {std::cos(ToRadians(angle)), std::sin(ToRadians(angle))}; }
inline float AngleOf(Vec2 direction) { return ToDegrees(std::atan2(direction.y, direction.x)); }

/// Turns `v` by the angle of a unit vector.
inline Vec2 Rotated(Vec2 v, Vec2 axis) { return {v.x * axis.x - v.y * axis.y, v.x * axis.y + v.y * axis.x}; }
inline Vec2 Rotated(Vec2 v, float angle) { return Rotated(v, DirectionOf(angle)); }

/// The shortest turn from one angle to another, -180 to 180.
inline float TurnBetween(float from, float to) { return std::remainder(to - from, 360.0f); }

/// An angle brought into one turn and rounded to the nearest of `steps_per_turn` steps: from 0 up to, but not
/// including, a whole turn, so that 360 and -0.0001 both come to 0. Steps that split a degree evenly are counted
/// from the degrees within the turn, and others from the share of the turn, as peers have always rounded them: the
/// two differ in the last bit for some angles, such as 0.35 degrees in tenths.
inline std::int32_t AngleInSteps(float degrees, std::int32_t steps_per_turn) {
    const float turns = degrees / 360 - std::floor(degrees / 360);
    const float steps = steps_per_turn % 360 == 0 ? turns * 360 * static_cast<float>(steps_per_turn / 360)
                                                  : turns * static_cast<float>(steps_per_turn);
    return static_cast<std::int32_t>(std::lround(steps)) % steps_per_turn;
}

/// The angle that `AngleInSteps` rounded to `steps`.
inline float AngleOfSteps(std::int32_t steps, std::int32_t steps_per_turn) {
    return static_cast<float>(steps) * 360 / static_cast<float>(steps_per_turn);
}

inline float TurnTowards(float from, float to, float max_turn) {
    return from + std::clamp(TurnBetween(from, to), -max_turn, max_turn);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float max_distance) {
    const float distance = Distance(from, to);
    return distance <= max_distance ? to : from + (to - from) * (max_distance / distance);
}

/// A rectangle along the axes.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    friend bool operator==(const Rect&, const Rect&) = default;

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
};

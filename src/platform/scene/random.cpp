/*
 * Draws numbers, real values and points from a single SplitMix64 state.
 */
#include "platform/scene/random.h"

#include <limits>

int Random::Int(int min, int max) {
    const auto span = static_cast<std::uint64_t>(std::max<std::int64_t>(std::int64_t{max} - min, 0));
    // Scales a 32-bit draw to the span without a division: in Int(0, 100), a draw of 2^31 gives
    // 50. The span is below 2^32, so the product fits 64 bits.
    return static_cast<int>(min + static_cast<std::int64_t>((Get().Next() * span) >> 32));
}

float Random::Real(float min, float max) {
    const double fraction = Get().Next() / static_cast<double>(std::numeric_limits<std::uint32_t>::max());
    return Lerp(min, max, static_cast<float>(fraction));
}

Vec2 Random::InDisc() {
    const float angle = Real(0, 360);
    // Without the square root, points would crowd towards the centre.
    return DirectionOf(angle) * std::sqrt(Real(0, 1));
}

// SplitMix64.
std::uint32_t Random::Next() {
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

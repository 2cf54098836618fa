#include "platform/navigation/avoidance.h"

#include <array>

namespace {

/// Between the edges of two walkers: how far they look, and what they leave.
constexpr float kSight = 0.9f;
constexpr float kElbowRoom = 0.1f;
/// A walker takes at least this many seconds to close a gap.
constexpr float kApproachTime = 0.2f;
/// How much of the speed that it can't use straight ahead goes into a step aside.
constexpr float kSidestep = 0.7f;
/// It does not give way to those whose radius is less than this part of its own.
constexpr float kSmallFry = 0.6f;
/// Where two streams meet in a gap for one, the stream that goes more this way presses on. Any slant would do.
constexpr Vec2 kRightOfWay{0.9f, 0.4f};
constexpr std::size_t kMostInTheWay = 12;
constexpr int kPasses = 4;

/// Somebody in the way, and how fast one may go towards them.
struct Limit {
    Vec2 m_towards;
    float m_speed;

    float Excess(Vec2 velocity) const { return std::max(glm::dot(velocity, m_towards) - m_speed, 0.0f); }
};

Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }

enum class Courtesy { None, StepAside, GiveWay };

Courtesy CourtesyTo(const Walker& other, Vec2 towards, Vec2 heading) {
    const Vec2 other_heading = Normalized(other.m_wish);
    const bool is_oncoming = glm::dot(heading, other_heading) < 0;
    if (glm::dot(towards, is_oncoming ? heading : heading + other_heading) <= 0) return Courtesy::None;
    const bool has_right_of_way = is_oncoming && glm::dot(heading - other_heading, kRightOfWay) > 0;
    return has_right_of_way ? Courtesy::StepAside : Courtesy::GiveWay;
}

/// To the side that it is already off to; to the right for one dead ahead.
Vec2 SidestepFrom(Vec2 towards, Vec2 heading) {
    const Vec2 right = RightOf(towards);
    return glm::dot(right, heading) >= 0 ? right : -right;
}

}  // namespace

Vec2 Avoid(const Walker& walker, std::span<const Walker> crowd) {
    if (walker.m_radius == 0 || walker.m_wish == Vec2{}) return walker.m_wish;
    const Vec2 heading = Normalized(walker.m_wish);

    Vec2 velocity = walker.m_wish;
    std::array<Limit, kMostInTheWay> limits;
    std::size_t count = 0;
    for (const Walker& other : crowd) {
        const Vec2 offset = other.m_position - walker.m_position;
        const float touching = walker.m_radius + other.m_radius;
        if (glm::dot(offset, offset) > (touching + kSight) * (touching + kSight)) continue;
        if (&other == &walker || other.m_radius < walker.m_radius * kSmallFry || count == limits.size()) continue;

        // Physics can't part two that stand on the very same spot.
        const Vec2 towards = Normalized(offset);
        if (towards == Vec2{} && &other < &walker) return RightOf(walker.m_wish);
        const Courtesy courtesy = CourtesyTo(other, towards, heading);
        const float gap = Length(offset) - touching - kElbowRoom;
        if (courtesy == Courtesy::None || (courtesy == Courtesy::StepAside && gap < 0)) continue;

        const Limit limit{towards, std::max(glm::dot(other.m_velocity, towards) + gap / kApproachTime, 0.0f)};
        velocity += SidestepFrom(towards, heading) * limit.Excess(walker.m_wish) * kSidestep;
        if (courtesy == Courtesy::GiveWay) limits[count++] = limit;
    }

    for (int pass = 0; pass < kPasses; ++pass) {
        for (const Limit& limit : std::span(limits).first(count)) velocity -= limit.m_towards * limit.Excess(velocity);
    }
    // With no way forward it waits, rather than mill about.
    if (glm::dot(velocity, heading) <= 0) return {};
    return MoveTowards({}, velocity, Length(walker.m_wish));
}

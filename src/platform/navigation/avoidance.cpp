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
constexpr std::size_t kMostInTheWay = 12;
constexpr int kPasses = 4;

/// Somebody in the way, and how fast one may go towards them.
struct Limit {
    Vec2 m_towards;
    float m_speed;

    float Excess(Vec2 velocity) const { return std::max(glm::dot(velocity, m_towards) - m_speed, 0.0f); }
};

bool GivesWay(Vec2 heading, const Walker& other, Vec2 towards) {
    const Vec2 other_heading = Normalized(other.m_wish);
    const bool is_oncoming = glm::dot(heading, other_heading) < 0;
    return glm::dot(towards, is_oncoming ? heading : heading + other_heading) > 0;
}

/// To the side that it is already off to; to the right for one dead ahead.
Vec2 SidestepFrom(Vec2 towards, Vec2 heading) {
    const Vec2 right{towards.y, -towards.x};
    return glm::dot(right, heading) >= 0 ? right : -right;
}

}  // namespace

Vec2 Avoid(const Walker& walker, std::span<const Walker> crowd) {
    if (walker.m_radius == 0 || walker.m_wish == Vec2{}) return walker.m_wish;
    const Vec2 heading = Normalized(walker.m_wish);

    std::array<Limit, kMostInTheWay> limits;
    std::size_t count = 0;
    for (const Walker& other : crowd) {
        const Vec2 offset = other.m_position - walker.m_position;
        const float touching = walker.m_radius + other.m_radius;
        if (glm::dot(offset, offset) > (touching + kSight) * (touching + kSight)) continue;
        if (&other == &walker || other.m_radius < walker.m_radius * kSmallFry || count == limits.size()) continue;

        // Of two on the very same spot, the earlier in the crowd is ahead.
        Vec2 towards = Normalized(offset);
        if (towards == Vec2{}) towards = &other < &walker ? heading : -heading;
        if (!GivesWay(heading, other, towards)) continue;
        const float gap = Length(offset) - touching - kElbowRoom;
        limits[count++] = {towards, std::max(glm::dot(other.m_velocity, towards) + gap / kApproachTime, 0.0f)};
    }
    const auto in_the_way = std::span(limits).first(count);

    Vec2 velocity = walker.m_wish;
    for (const Limit& limit : in_the_way) {
        velocity += SidestepFrom(limit.m_towards, heading) * limit.Excess(walker.m_wish) * kSidestep;
    }
    for (int pass = 0; pass < kPasses; ++pass) {
        for (const Limit& limit : in_the_way) velocity -= limit.m_towards * limit.Excess(velocity);
    }
    // With no way forward it waits, rather than mill about.
    if (glm::dot(velocity, heading) <= 0) return {};
    return MoveTowards({}, velocity, Length(walker.m_wish));
}

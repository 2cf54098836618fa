/*
 * Reads walking and heading from an agent's velocity, and mirrors a figure by the sign of its
 * horizontal scale.
 */
#include "level/enemies/gait.h"

#include "platform/navigation/nav_agent.h"
#include "platform/scene/object.h"

using Constants::EyeDir;

namespace {

constexpr float kSlowestWalk = 0.1f;
constexpr float kSlowestTurn = 0.05f;

}  // namespace

bool IsWalking(const NavAgent& agent) { return Length(agent.Velocity()) > kSlowestWalk; }

std::optional<EyeDir> HeadingOf(const NavAgent& agent) {
    // Vertical speed counts too: a velocity of (0, 0.2) passes, and its x of 0 then gives RIGHT.
    if (Length(agent.Velocity()) <= kSlowestTurn) return std::nullopt;
    return agent.Velocity().x >= 0 ? EyeDir::RIGHT : EyeDir::LEFT;
}

void Face(Object& figure, EyeDir side, float right_scale) {
    figure.SetLocalScale({side == EyeDir::RIGHT ? right_scale : -right_scale, figure.LocalScale().y});
}

#include "drive/motion_watch.h"

#include <fmt/core.h>

#include "platform/network/net_identity.h"
#include "platform/network/net_transform.h"
#include "platform/scene/world.h"

namespace {

/// Nothing that a player or an enemy does covers this much in one frame at 60 a second: 15 units a second.
constexpr float kJump = 0.25f;
/// Steps shorter than this are standing still, or the last of a glide; their direction means nothing.
constexpr float kMoving = 0.02f;

}  // namespace

void MotionWatch::Look() {
    ++m_frame;
    for (NetTransform* transform : World::FindAll<NetTransform>()) {
        const Object& object = transform->Owner();
        const NetIdentity* identity = object.Get<NetIdentity>();
        if (!object.IsActive() || !identity || !transform->IsFollower()) continue;
        const Vec2 now = object.Position();
        const auto [found, is_new] = m_tracks.try_emplace(identity->NetId(), Track{now});
        Track& track = found->second;
        // One seen for the first time, or again after a while away, has no step yet.
        if (!is_new && track.m_frame == m_frame - 1) {
            const Vec2 step = now - track.m_position;
            const float length = glm::length(step);
            if (length > m_largest_step) m_largest_step = length, m_largest_mover = object.Name();
            if (length > kJump) ++m_jumps;
            if (length > kMoving && glm::length(track.m_step) > kMoving && glm::dot(step, track.m_step) < 0) {
                ++m_reversals;
            }
            track.m_step = step;
        } else {
            track.m_step = {};
        }
        track.m_position = now;
        track.m_frame = m_frame;
    }
}

std::string MotionWatch::Report() const {
    return fmt::format("followers {} frames {} largest-step {:.3f} {} jumps {} reversals {}", m_tracks.size(), m_frame,
                       m_largest_step, m_largest_mover.empty() ? "-" : m_largest_mover, m_jumps, m_reversals);
}

#include "core/player/arm_kick.h"

#include "core/services/sounds.h"

namespace {

/// From the feet of a figure that faces right.
constexpr Vec2 kReach{1, 1.2f};

}  // namespace

Vec2 ArmKick::BlowCentre() const {
    return Owner().Position() + Vec2{Owner().IsMirrored() ? -kReach.x : kReach.x, kReach.y};
}

void ArmKick::PlayKickSound(std::string_view clip) const { sounds::Overlap(clip, kLowestKickPitch); }

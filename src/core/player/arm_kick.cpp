#include "core/player/arm_kick.h"

#include "core/services/sound_manager.h"
#include "platform/scene/random.h"

namespace {

/// From the feet of a figure that faces right.
constexpr Vec2 kReach{1, 1.2f};

}  // namespace

Vec2 ArmKick::BlowCentre() const {
    return Owner().Position() + Vec2{Owner().IsMirrored() ? -kReach.x : kReach.x, kReach.y};
}

void ArmKick::PlayKickSound(std::string_view clip) const {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlaySoundOneShoot(clip, Random::Real(kLowestKickPitch, 1));
}

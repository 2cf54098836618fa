/*
 * Gives shooters a common firing angle and shot sound.
 */
#include "core/weapons/shots.h"

#include "core/services/sounds.h"
#include "platform/scene/object.h"

namespace shots {

float FiringAngle(const Object& muzzle, bool is_flip) {
    // With `is_flip`, a mirrored muzzle at 30 degrees fires at -150.
    return muzzle.Angle() - (muzzle.IsMirrored() == is_flip ? 180 : 0);
}

void PlaySound(const std::string& sound) {
    constexpr float kLowestPitch = 0.5f;
    sounds::Overlap(sound, kLowestPitch);
}

}  // namespace shots

/*
 * Keeps a gun's rate and spread within bounds when they are set, and replays the kick sound
 * through the shared sound service.
 */
#include "core/weapons/abstract_gun.h"

#include "core/services/sounds.h"
#include "platform/resources/fields.h"

namespace {

// A lower bound in seconds between shots: 0.05 becomes 0.09, 0.8 stays.
constexpr float kFastestRate = 0.09f;

}  // namespace

void AbstractGun::Describe(Fields& fields) {
    Melee::Describe(fields);
    fields("m_shooting_rate", m_shooting_rate);
    fields("m_accuracy_of_fire", m_accuracy_of_fire);
}

void AbstractGun::SetShootingRate(float seconds) { m_shooting_rate = std::max(seconds, kFastestRate); }

void AbstractGun::SetAccuracyOfFire(float degrees) { m_accuracy_of_fire = std::max(degrees, 0.0f); }

void AbstractGun::PlayKickSound(std::string_view clip) const { sounds::Restart(clip, kLowestKickPitch); }

/*
 * Forwards each request to the SoundManager singleton, with a pitch drawn afresh for the call.
 * While there is no manager the request is silently dropped, so callers need no check of their
 * own.
 */
#include "core/services/sounds.h"

#include "core/constants.h"
#include "core/services/sound_manager.h"
#include "platform/scene/random.h"
#include "platform/services/settings.h"

namespace sounds {

// A setting that was never stored reads as 1, hence on; zero or less is off.
bool AreOn() { return Settings::GetInt(Constants::SOUND_ON, 1) > 0; }

void Restart(std::string_view name, float lowest_pitch) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound(name, Random::Real(lowest_pitch, 1));
}

void Overlap(std::string_view name, float lowest_pitch, std::optional<float> volume) {
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->PlaySoundOneShoot(name, Random::Real(lowest_pitch, 1), volume);
    }
}

void UnlessPlaying(std::string_view name, float lowest_pitch, std::optional<float> volume) {
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->PlaySoundFull(name, Random::Real(lowest_pitch, 1), volume);
    }
}

}  // namespace sounds

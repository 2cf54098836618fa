/*
 * Creates one audio source per clip at creation and numbers it; names are turned into keys, and
 * keys into sources. Effects play directly on their source. Music uses two slots, current and
 * last: PlayMusic moves the old track to last, and Fader, run each late frame, raises current and
 * lowers last until it is stopped.
 */
#include "core/services/sound_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/resources/catalogue.h"
#include "platform/scene/time.h"

namespace {

// At or below this volume FindSound returns null, so no new effect starts.
constexpr float kEffectsOffVolume = 0.01f;
constexpr float kFadedOutVolume = 0.05f;

/// What the map holds under the key, or an empty value.
template <class Map, class Key>
typename Map::mapped_type Lookup(const Map& map, Key key) {
    // A lookup adds nothing to the map; a miss gives 0 for a key, or null for a source.
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

void Tune(AudioSource& sound, float pitch, SoundManager::Volume volume) {
    sound.SetPitch(pitch);
    // Without a volume the source keeps the one it had.
    if (volume) sound.SetVolume(*volume);
}

}  // namespace

void SoundManager::SoundVolume(float volume) {
    soundVolume = volume;
    // This overwrites volumes given to single effects by earlier plays.
    for (const auto& [key, sound] : m_sounds_map) sound->SetVolume(volume);
}

void SoundManager::MusicVolume(float volume) {
    musicVolume = volume;
    for (const auto& [key, track] : m_musics_map) track->SetVolume(volume);
}

void SoundManager::MuteSound(bool value) {
    for (const auto& [key, sound] : m_sounds_map) sound->SetMute(value);
}

void SoundManager::MuteMusic(bool value) {
    for (const auto& [key, track] : m_musics_map) track->SetMute(value);
}

int SoundManager::GetKeySound(std::string_view name) const { return Lookup(m_sounds_key, name); }

int SoundManager::GetKeyMusic(std::string_view name) const { return Lookup(m_musics_key, name); }

void SoundManager::PlaySound(int key, float pitch) {
    AudioSource* sound = FindSound(key);
    if (!sound) return;
    sound->SetPitch(pitch);
    sound->Play();
}

void SoundManager::PlaySoundFull(int key, float pitch, Volume volume_s) {
    AudioSource* sound = FindSound(key);
    if (!sound || sound->IsPlaying()) return;
    Tune(*sound, pitch, volume_s);
    sound->Play();
}

void SoundManager::PlaySoundOneShoot(int key, float pitch, Volume volume_s) {
    AudioSource* sound = FindSound(key);
    if (!sound) return;
    Tune(*sound, pitch, volume_s);
    sound->PlayOneShot();
}

void SoundManager::PlayMusic(int key, bool loop) {
    AudioSource* track = Lookup(m_musics_map, key);
    if (!track) return;
    // If it is current there is nothing to do. If it is last, the swap makes Fader raise it again
    // from its present volume and lower the other.
    if (track->IsPlaying()) {
        // A track that was on its way out turns round.
        if (track == last) std::swap(last, current);
        return;
    }
    if (track != current) {
        // There is one slot for a fading track. If A is fading out while B plays and C is asked
        // for, A is cut off at once and B starts to fade.
        EndFadeOut();
        last = std::exchange(current, track);
    }
    // Starts silent, and Fader brings it up to musicVolume.
    track->SetVolume(0);
    track->SetLoop(loop);
    track->Play();
}

void SoundManager::StopMusic(int key) {
    if (AudioSource* track = Lookup(m_musics_map, key)) track->Stop();
}

void SoundManager::StopCurrentMusic() {
    // The track stays in current, so playing it again restarts it without a cross-fade.
    if (current) current->Stop();
}

void SoundManager::OnCreate() {
    loadMusics();
    loadSounds();
}

void SoundManager::loadMusics() { LoadAllAudioClips(kMusicFolder, "Music", m_musics_map, m_musics_key); }

void SoundManager::loadSounds() { LoadAllAudioClips(kSoundFolder, "Sound", m_sounds_map, m_sounds_key); }

void SoundManager::LoadAllAudioClips(std::string_view folder, std::string_view label, Sources& sources, Keys& keys) {
    for (const std::string& clip : Catalogue::List(folder, ".ogg")) {
        // Cuts off the folder and the slash after it.
        const std::string name = clip.substr(folder.size() + 1);
        // The size before insertion plus one: the first clip gets 1, which leaves 0 free to mean
        // an unknown name.
        const int key = static_cast<int>(sources.size()) + 1;
        sources[key] = &Owner().AddChild(fmt::format("{}: {}", label, name)).Add<AudioSource>(clip);
        keys[name] = key;
    }
}

AudioSource* SoundManager::FindSound(int key) const {
    if (soundVolume <= kEffectsOffVolume) return nullptr;
    return Lookup(m_sounds_map, key);
}

// The new track goes on rising after the old one is gone, which may have been nearly silent to begin with.
void SoundManager::Fader() {
    // At speed 3 a frame of 0.02 s gives 0.06, so a fading volume of 1 drops to 0.94. The clamp
    // keeps a long frame from overshooting.
    const float factor = std::clamp(fadeSpeed * Time::Delta(), 0.f, 1.f);
    if (current) current->SetVolume(std::lerp(current->Volume(), musicVolume, factor));
    if (!last) return;
    last->SetVolume(std::lerp(last->Volume(), 0.f, factor));
    // Each frame takes off only a share of what is left, so the fade needs a threshold to end.
    if (last->Volume() < kFadedOutVolume) EndFadeOut();
}

void SoundManager::EndFadeOut() {
    if (!last) return;
    last->SetVolume(0);
    last->Stop();
    last = nullptr;
}

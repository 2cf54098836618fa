#pragma once

#include <map>
#include <optional>

#include "core/services/clip_names.h"
#include "core/services/singleton.h"
#include "platform/string_map.h"

class AudioSource;

/// Plays sound effects and cross-fades music by clip name. An empty or unknown name, like an unknown key, does nothing.
class SoundManager : public Singleton<SoundManager> {
public:
    /// A volume given with an effect stays with that effect until the next `SoundVolume`.
    using Volume = std::optional<float>;

    void SoundVolume(float volume);
    void MusicVolume(float volume);
    void MuteSound(bool value);
    void MuteMusic(bool value);

    /// Keys count from 1, and hold for one run; 0 for an unknown name.
    int GetKeySound(std::string_view name) const;
    int GetKeyMusic(std::string_view name) const;

    /// Restarts the effect.
    void PlaySound(int key, float pitch);
    void PlaySound(std::string_view name, float pitch) { PlaySound(GetKeySound(name), pitch); }

    /// Plays the effect unless it is playing.
    void PlaySoundFull(int key, float pitch, Volume volume_s = {});
    void PlaySoundFull(std::string_view name, float pitch, Volume volume_s = {}) {
        PlaySoundFull(GetKeySound(name), pitch, volume_s);
    }

    /// Plays the effect on top of its earlier plays.
    void PlaySoundOneShoot(int key, float pitch, Volume volume_s = {});
    void PlaySoundOneShoot(std::string_view name, float pitch, Volume volume_s = {}) {
        PlaySoundOneShoot(GetKeySound(name), pitch, volume_s);
    }

    void PlayMusic(int key, bool loop);
    void PlayMusic(std::string_view name, bool loop) { PlayMusic(GetKeyMusic(name), loop); }
    void StopMusic(int key);
    void StopMusic(std::string_view name) { StopMusic(GetKeyMusic(name)); }
    void StopCurrentMusic();

    float fadeSpeed = 3;

private:
    using Sources = std::map<int, Handle<AudioSource>>;
    using Keys = StringMap<int>;

    void OnCreate() override;
    void OnLateFrame() override { Fader(); }

    void loadMusics();
    void loadSounds();
    void LoadAllAudioClips(std::string_view folder, std::string_view label, Sources& sources, Keys& keys);
    /// Null while effects are off.
    AudioSource* FindSound(int key) const;
    void Fader();
    void EndFadeOut();

    /// The track that is fading out, and the one that plays or fades in.
    Handle<AudioSource> last;
    Handle<AudioSource> current;
    float musicVolume = 1;
    float soundVolume = 1;
    Sources m_musics_map;
    Keys m_musics_key;
    Sources m_sounds_map;
    Keys m_sounds_key;
};

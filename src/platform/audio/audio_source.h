#pragma once

#include <string>

#include "platform/scene/component.h"

/// Plays one clip: as its own voice, which `Play` restarts, and as any number of one-shots on top. It falls silent
/// when it is disabled.
class AudioSource : public Component {
public:
    /// The clip is a resource ("GameSounds/Sounds/expl"), and is not opened before it first plays.
    explicit AudioSource(std::string clip) : m_clip(std::move(clip)) {}

    /// These two reach the voices that are playing.
    void SetVolume(float volume);
    void SetMute(bool mute);
    /// These two hold for the voices started from now on.
    void SetPitch(float pitch);
    void SetLoop(bool loop) { m_loop = loop; }

    float Volume() const { return m_volume; }
    float Gain() const { return m_mute ? 0 : m_volume; }

    void Play();
    void PlayOneShot() { StartVoice(true); }
    // One-shots count for these two.
    void Stop();
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }
    void StartVoice(bool is_one_shot);

    std::string m_clip;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_mute = false;
    bool m_loop = false;
};

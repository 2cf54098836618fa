/*
 * Passes a source's wishes on to Audio, which holds the voices; the source itself keeps only its
 * settings. Volume and mute are pushed to the running voices, while pitch and loop are copied into
 * a voice as it starts.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio.h"

namespace {

/// At a pitch of 0 a voice would never end.
constexpr float kLowestPitch = 0.1f;

}  // namespace

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.f, 1.f);
    Audio::Get().RefreshGain(*this);
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    Audio::Get().RefreshGain(*this);
}

void AudioSource::SetPitch(float pitch) { m_pitch = std::max(kLowestPitch, pitch); }

void AudioSource::Play() {
    // Only the source's main voice is ended, and its one-shots ring on.
    Audio::Get().Stop(*this, /*one_shots_too=*/false);
    StartVoice(false);
}

void AudioSource::Stop() { Audio::Get().Stop(*this, /*one_shots_too=*/true); }

bool AudioSource::IsPlaying() const { return Audio::Get().VoicesOf(*this) > 0; }

void AudioSource::StartVoice(bool is_one_shot) {
    if (!IsLive()) return;
    Audio& audio = Audio::Get();
    // A one-shot never loops, whatever the source is set to, so it ends by itself.
    audio.Start({.m_source = this,
                 .m_clip = &audio.Clip(m_clip),
                 .m_pitch = m_pitch,
                 .m_loop = m_loop && !is_one_shot,
                 .m_is_one_shot = is_one_shot});
}

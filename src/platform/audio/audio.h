#pragma once

#include <array>
#include <future>
#include <memory>
#include <span>

#include "platform/audio/audio_output.h"
#include "platform/audio/voice.h"
#include "platform/sole.h"
#include "platform/string_map.h"

class AudioDevice;

/// Shares out the voices. What is playing follows the engine's real time and never the device, so the game runs
/// alike with a sound card and without.
class Audio : public Sole<Audio> {
public:
    static constexpr int kMostVoicesPerSource = 10;
    /// More copies of a clip starting together are not heard as more, only as louder.
    static constexpr int kMostStartsPerFrame = 2;

    explicit Audio(AudioOutput output);
    ~Audio();

    /// The clip in the resource name + ".ogg". One that is missing or broken is logged, and lasts no time.
    const AudioClip& Clip(std::string_view name);

    /// When the source, or everyone, is out of voices, the oldest effect makes way. Music never does.
    void Start(const Voice& voice);
    void Stop(const AudioSource& source, bool one_shots_too);
    void RefreshGain(const AudioSource& source);
    int VoicesOf(const AudioSource& source) const;

    void Advance(double real_seconds);
    /// The loopback's next samples, in interleaved stereo.
    void Render(std::span<float> samples);

private:
    Voice* ChooseVoice(const AudioSource& source);
    void Sound(const Voice& voice);
    std::size_t ChannelOf(const Voice& voice) const { return &voice - m_voices.data(); }
    void TakeOpenedDevice();

    StringMap<AudioClip> m_clips;
    std::array<Voice, kVoiceCount> m_voices;
    std::uint64_t m_serial = 0;
    std::future<std::unique_ptr<AudioDevice>> m_opening;
    std::unique_ptr<AudioDevice> m_device;
};

#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

#include "platform/audio/voice.h"
#include "platform/audio/vorbis_reader.h"

/// Makes voices heard through OpenAL, each on the channel of its number.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    /// Null when the machine has no sound. It may take a good part of a second, and any thread may call it.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that mixes only when `Render` asks.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    void Start(std::size_t channel, const Voice& voice, float gain);
    void SetGain(std::size_t channel, float gain);
    void Stop(std::size_t channel);
    /// Tops up the music's queues.
    void Feed();
    /// The loopback device's next samples, in interleaved stereo.
    void Render(std::span<float> samples);

private:
    /// With `kPieceSamples`, a second and a half: the music plays on while a scene loads.
    static constexpr std::size_t kQueueLength = 16;
    static constexpr std::size_t kPieceSamples = 8192;

    struct Channel {
        unsigned m_source = 0;
        std::array<unsigned, kQueueLength> m_queue{};
        std::optional<VorbisReader> m_stream;
        bool m_loop = false;
    };
    struct Connection;

    static std::unique_ptr<AudioDevice> Open(std::unique_ptr<Connection> connection, const int* attributes);
    explicit AudioDevice(std::unique_ptr<Connection> connection);

    unsigned BufferOf(const AudioClip& clip);
    static void QueuePiece(Channel& channel, unsigned buffer);

    std::unique_ptr<Connection> m_connection;
    std::array<Channel, kVoiceCount> m_channels;
    std::unordered_map<const AudioClip*, unsigned> m_buffers;
};

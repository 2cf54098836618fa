/*
 * Plays voices through OpenAL, with one source for each channel. A short clip is decoded whole
 * into a buffer that is kept and shared by all channels; a long one is read in pieces into the
 * channel's own buffers, which Feed refills as they are played. Start always goes through Stop, so
 * a channel can change from one kind to the other. Sources and buffers live in the context that
 * Connection holds, and the destructor deletes them while that context still stands, as members go
 * only after its body.
 */
#include "platform/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace {

void Fill(ALuint buffer, std::span<const std::int16_t> samples, int sample_rate) {
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), sample_rate);
}

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

/// Keeps OpenAL's types out of the header.
struct AudioDevice::Connection {
    explicit Connection(ALCdevice* device) : m_device(device) {}
    Connection(const Connection&) = delete;

    ~Connection() {
        // A context must not be current when it is destroyed, and a device can be closed only when
        // its contexts are gone, hence this order. Either may be null after an opening that
        // failed.
        alcMakeContextCurrent(nullptr);
        if (m_context) alcDestroyContext(m_context);
        if (m_device) alcCloseDevice(m_device);
    }

    ALCdevice* m_device;
    ALCcontext* m_context = nullptr;
};

// The limiter turns the whole mix down for a moment when a chain of explosions would clip.
std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Open(std::make_unique<Connection>(alcOpenDevice(nullptr)), kAttributes);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // clang-format off
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
                                      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY, kLoopbackRate, 0};
    // clang-format on
    return Open(std::make_unique<Connection>(alcLoopbackOpenDeviceSOFT(nullptr)), kAttributes);
}

std::unique_ptr<AudioDevice> AudioDevice::Open(std::unique_ptr<Connection> connection, const int* attributes) {
    if (connection->m_device) connection->m_context = alcCreateContext(connection->m_device, attributes);
    // On failure the connection goes out of scope here and closes whatever was opened.
    if (!connection->m_context || !alcMakeContextCurrent(connection->m_context)) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(connection)));
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {
    for (Channel& channel : m_channels) {
        alGenSources(1, &channel.m_source);
        alGenBuffers(kQueueLength, channel.m_queue.data());
        // Nothing has a place in space, so everything is heard at the level it was baked at.
        alSourcei(channel.m_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
}

AudioDevice::~AudioDevice() {
    for (const Channel& channel : m_channels) {
        // The source goes first, since OpenAL refuses to delete a buffer that a source still uses.
        // The shared buffers follow once all sources are gone.
        alDeleteSources(1, &channel.m_source);
        alDeleteBuffers(kQueueLength, channel.m_queue.data());
    }
    for (const auto& [clip, buffer] : m_buffers) alDeleteBuffers(1, &buffer);
}

void AudioDevice::Start(std::size_t number, const Voice& voice, float gain) {
    Stop(number);
    SetGain(number, gain);
    Channel& channel = m_channels[number];
    const bool is_streamed = voice.m_clip->IsStreamed();
    alSourcef(channel.m_source, AL_PITCH, voice.m_pitch);
    // OpenAL would repeat the queued pieces and never report them as played, so a streamed clip
    // loops in its reader instead.
    alSourcei(channel.m_source, AL_LOOPING, voice.m_loop && !is_streamed);
    if (is_streamed) {
        channel.m_loop = voice.m_loop;
        // The position is not 0 for a voice that began before the device was there.
        channel.m_stream.emplace(voice.m_clip->m_path).Seek(voice.m_position);
        // Stop has detached all of the channel's buffers, so each may be filled and queued again.
        for (const ALuint buffer : channel.m_queue) QueuePiece(channel, buffer);
    } else {
        alSourcei(channel.m_source, AL_BUFFER, static_cast<ALint>(BufferOf(*voice.m_clip)));
        alSourcef(channel.m_source, AL_SEC_OFFSET, static_cast<float>(voice.m_position));
    }
    alSourcePlay(channel.m_source);
}

void AudioDevice::SetGain(std::size_t number, float gain) { alSourcef(m_channels[number].m_source, AL_GAIN, gain); }

void AudioDevice::Stop(std::size_t number) {
    Channel& channel = m_channels[number];
    alSourceStop(channel.m_source);
    // This empties the queue as well, which OpenAL allows only on a source that is not playing.
    alSourcei(channel.m_source, AL_BUFFER, AL_NONE);
    channel.m_stream.reset();
}

void AudioDevice::Feed() {
    for (Channel& channel : m_channels) {
        if (!channel.m_stream) continue;
        // A stall longer than the queue stops the source. This is asked first, since it may stop at any moment, and
        // starting it again would replay whatever was not yet taken off the queue.
        const bool ran_dry = Query(channel.m_source, AL_SOURCE_STATE) == AL_STOPPED;
        for (ALint played = Query(channel.m_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(channel.m_source, 1, &buffer);
            // At the end of a stream that does not loop nothing is queued again, so the queue runs
            // empty piece by piece.
            QueuePiece(channel, buffer);
        }
        // An empty queue means that the music is over, not that it was starved, and the source
        // stays stopped.
        if (ran_dry && Query(channel.m_source, AL_BUFFERS_QUEUED) > 0) alSourcePlay(channel.m_source);
    }
}

void AudioDevice::Render(std::span<float> samples) {
    // OpenAL counts frames here, not single values: 1024 floats are 512 frames.
    alcRenderSamplesSOFT(m_connection->m_device, samples.data(),
                         static_cast<ALCsizei>(samples.size() / VorbisReader::kChannels));
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
    // The key is the clip's address, so a clip must stay where it is for as long as the device
    // lives.
    const auto [entry, is_new] = m_buffers.try_emplace(&clip);
    if (is_new) {
        VorbisReader reader(clip.m_path);
        alGenBuffers(1, &entry->second);
        Fill(entry->second, reader.ReadAll(), reader.SampleRate());
    }
    return entry->second;
}

void AudioDevice::QueuePiece(Channel& channel, unsigned buffer) {
    // Both sides of the stereo count: 8192 values are 4096 frames, about 0.09 seconds at 44100 per
    // second.
    std::array<std::int16_t, kPieceSamples> space;
    const std::span<std::int16_t> samples = channel.m_stream->Read(space, channel.m_loop);
    // The buffer is then left out of the queue, but m_queue still names it for the next Start and
    // for deletion.
    if (samples.empty()) return;
    Fill(buffer, samples, channel.m_stream->SampleRate());
    alSourceQueueBuffers(channel.m_source, 1, &buffer);
}

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct stb_vorbis;

/// Decodes a Vorbis file piece by piece, always to interleaved stereo. One that can't be read is empty.
class VorbisReader {
public:
    static constexpr int kChannels = 2;

    explicit VorbisReader(const std::string& path);

    int SampleRate() const { return m_sample_rate; }
    double Seconds() const { return static_cast<double>(m_frames) / m_sample_rate; }

    void Seek(double seconds);
    /// Returns the part of `samples` that it filled: all, unless the file ends and `loop` is off.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples, bool loop);
    std::vector<std::int16_t> ReadAll();

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> m_file;
    int m_sample_rate = 1;
    std::size_t m_frames = 0;
};

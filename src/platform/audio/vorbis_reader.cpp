/*
 * Decodes Vorbis files to 16-bit stereo through stb_vorbis, in pieces or whole. When a file can't
 * be opened, the rate stays 1 and the length 0, so Seconds gives 0 without dividing by 0 and
 * reading returns nothing.
 */
#include "platform/audio/vorbis_reader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

VorbisReader::VorbisReader(const std::string& path)
    : m_file(stb_vorbis_open_filename(path.c_str(), nullptr, nullptr), stb_vorbis_close) {
    if (!m_file) return;
    m_sample_rate = static_cast<int>(stb_vorbis_get_info(m_file.get()).sample_rate);
    m_frames = stb_vorbis_stream_length_in_samples(m_file.get());
}

void VorbisReader::Seek(double seconds) {
    if (m_file && seconds > 0) stb_vorbis_seek(m_file.get(), static_cast<unsigned>(seconds * m_sample_rate));
}

std::span<std::int16_t> VorbisReader::Read(std::span<std::int16_t> samples, bool loop) {
    if (!m_file) return {};
    std::size_t filled = 0;
    for (bool rewound = false; filled < samples.size(); rewound = true) {
        if (rewound) stb_vorbis_seek_start(m_file.get());
        const int frames = stb_vorbis_get_samples_short_interleaved(m_file.get(), kChannels, &samples[filled],
                                                                    static_cast<int>(samples.size() - filled));
        // The library counts frames, while the span counts single values.
        filled += static_cast<std::size_t>(frames) * kChannels;
        // If even a fresh start yields nothing, the file has no sound, and a loop would go round
        // forever.
        if (!loop || (rewound && frames == 0)) break;
    }
    return samples.first(filled);
}

std::vector<std::int16_t> VorbisReader::ReadAll() {
    std::vector<std::int16_t> samples(m_frames * kChannels);
    // The decoder may give less than the stated length, and the rest would be silence.
    samples.resize(Read(samples, false).size());
    return samples;
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class AudioSource;

/// A sound file that has been asked for.
struct AudioClip {
    std::string m_path;
    double m_seconds = 0;

    /// Music is decoded as it plays; an effect once, as a whole.
    bool IsStreamed() const { return m_seconds > kLongestEffect; }

    static constexpr double kLongestEffect = 8;
};

/// One sounding of a clip.
struct Voice {
    /// Null while the voice is free.
    const AudioSource* m_source = nullptr;
    const AudioClip* m_clip = nullptr;
    float m_pitch = 1;
    /// Below 1 for one that joins a crowd of its kind.
    float m_gain = 1;
    bool m_loop = false;
    bool m_is_one_shot = false;
    /// The seconds of the clip that are over.
    double m_position = 0;
    /// Counts up with every voice started.
    std::uint64_t m_serial = 0;
};

inline constexpr std::size_t kVoiceCount = 48;

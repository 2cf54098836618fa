#pragma once

#include <string>
#include <string_view>

struct Source;

inline constexpr std::string_view kSoundFolder = "GameSounds/Sounds";
inline constexpr std::string_view kMusicFolder = "GameSounds/Music";

/// A field that names a sound effect, or is empty. A template that names a missing one does not load.
struct SoundName : std::string {
    using std::string::string;
};

/// The same for a music track.
struct MusicName : std::string {
    using std::string::string;
};

void Read(const Source& source, SoundName& name);
void Read(const Source& source, MusicName& name);

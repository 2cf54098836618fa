#include "music.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <stdexcept>

#include "process.h"
#include "waveform.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kChannels = 2;
/// Every track is brought to this mean level, unless its peak would then pass the ceiling.
constexpr float kLoudnessDecibels = -21;
constexpr float kCeilingDecibels = -2;
/// The synthesiser lets the last notes ring for a moment; anything longer is more music.
constexpr double kLongestTailSeconds = 12;

/// The numbers on the header line that has the given form.
std::vector<double> Header(const std::string& score, const std::string& form, const char* example) {
    std::smatch match;
    if (!std::regex_search(score, match, std::regex("\n" + form + "\n"))) {
        throw std::runtime_error(fmt::format("expected a line like \"{}\"", example));
    }
    std::vector<double> numbers;
    for (std::size_t index = 1; index < match.size(); ++index) numbers.push_back(std::stod(match[index]));
    return numbers;
}

double LoopSeconds(const std::string& score) {
    const std::string count = "([1-9][0-9]*)";
    const auto bars = Header(score, "%%bars " + count, "%%bars 32");
    const auto metre = Header(score, "M:" + count + "/" + count, "M:4/4");
    const auto tempo = Header(score, "Q:" + count + "/" + count + "=" + count, "Q:1/4=120");
    const double beats = bars[0] * (metre[0] / metre[1]) / (tempo[0] / tempo[1]);
    return beats * 60 / tempo[2];
}

Waveform Perform(const fs::path& score, const fs::path& scratch) {
    const fs::path midi = scratch / "tune.mid";
    const fs::path raw = scratch / "tune.f32";
    const fs::path filtered = scratch / "filtered.f32";
    // It plays on through wrong notes and short bars, and only mentions them, with their lines.
    const std::string remarks = RunProcess({"abc2midi", fs::absolute(score), "-o", midi});
    if (std::regex_search(remarks, std::regex("Error|Warning"))) throw std::runtime_error(remarks);
    if (!fs::exists(kSoundfont)) throw std::runtime_error(fmt::format("there is no soundfont at {}", kSoundfont));
    RunProcess({"fluidsynth", "-niq", "-r", std::to_string(kSampleRate), "-T", "raw", "-O", "float", "-F", raw,
                kSoundfont, midi});
    // Some of the soundfont's instruments carry an offset and a rumble that would only eat headroom.
    RunProcess(
        {"sox", "-r", std::to_string(kSampleRate), "-c", std::to_string(kChannels), raw, filtered, "highpass", "35"});
    return Waveform::Read(filtered, kChannels);
}

/// Cuts at the last bar line and lets what still rings there sound over the start.
void CloseLoop(Waveform& music, double seconds) {
    const double played = static_cast<double>(music.samples.size()) / kChannels / kSampleRate;
    if (played < seconds || played > seconds + kLongestTailSeconds) {
        throw std::runtime_error(
            fmt::format("\"%%bars\" makes {:.1f} s, but the music lasts {:.1f} s", seconds, played));
    }
    const auto cut = music.samples.begin() + std::lround(seconds * kSampleRate) * kChannels;
    const Waveform tail{kChannels, {cut, music.samples.end()}};
    music.samples.erase(cut, music.samples.end());
    music.Add(tail);
}

void BakeTrack(const fs::path& source, const fs::path& output) {
    BakeVorbis(source, output, [&](const std::string& score, const fs::path& scratch) {
        try {
            const double seconds = LoopSeconds(score);
            Waveform music = Perform(source, scratch);
            CloseLoop(music, seconds);
            music.Amplify(std::min(GainOfDecibels(kLoudnessDecibels) / music.Rms(),
                                   GainOfDecibels(kCeilingDecibels) / music.Peak()));
            return music;
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", source.string(), error.what()));
        }
    });
}

}  // namespace

std::vector<Job> MusicJobs(const fs::path& scores, const fs::path& baked) {
    return JobsForFolder(scores, ".abc", baked, ".ogg", BakeTrack);
}

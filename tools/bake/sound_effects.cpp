/*
 * Builds a mono sound from a text recipe by running sox for its steps, and hands the result to
 * BakeVorbis. BakeEffect feeds the lines to a Recipe, which keeps one growing sound between them:
 * "layer" adds to it, "mix" sends it through effects, and "peak" finishes it. The order of the
 * lines therefore shapes the sound, and Result refuses a recipe that was never finished.
 */
#include "sound_effects.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "process.h"
#include "waveform.h"

namespace fs = std::filesystem;

namespace {

/// The layers' peak as they enter the `mix` effects: low enough for an echo or a reverb not to clip.
constexpr float kMixDecibels = -9;
/// Every effect ends in a fade this long, so that a cut-off reverb does not click.
constexpr std::size_t kFadeSamples = kSampleRate / 100;

/// Follows a recipe line by line.
class Recipe {
public:
    // Every step reuses these two files, so steps must run one after another and each recipe needs
    // a scratch folder of its own.
    explicit Recipe(const fs::path& scratch) : m_input(scratch / "input.f32"), m_output(scratch / "output.f32") {}

    void Follow(std::istream& line) {
        std::string step;
        // Blank lines and remarks are skipped before the check below, so they may still follow
        // "peak".
        if (!(line >> step) || step.starts_with('#')) return;
        if (m_finished) throw std::runtime_error("nothing may follow \"peak\"");
        if (step == "layer") {
            // The level must be read first, as Sox takes all the words left on the line. "layer -6
            // synth 0.5 sine 440" has the level -6 and passes on the rest.
            const float level = Level(line);
            Waveform layer = Sox("--null", line);
            Normalise(layer, level);
            m_sound.Add(layer);
        } else if (step == "mix") {
            // This works on everything added so far; a later layer joins without these effects.
            Normalise(m_sound, kMixDecibels);
            m_sound.Write(m_input);
            m_sound = Sox(m_input, line);
        } else if (step == "peak") {
            // The fade comes first because it may soften the loudest sample. Measured afterwards,
            // the peak still lands on the level asked for.
            FadeOut();
            Normalise(m_sound, Level(line));
            m_finished = true;
        } else {
            throw std::runtime_error(fmt::format(R"(expected "layer", "mix" or "peak", not "{}")", step));
        }
    }

    const Waveform& Result() const {
        if (!m_finished) throw std::runtime_error("a recipe ends with \"peak\"");
        return m_sound;
    }

private:
    static float Level(std::istream& line) {
        float decibels = 0;
        if (!(line >> decibels) || decibels > 0) throw std::runtime_error("expected a level of 0 dB or less");
        return decibels;
    }

    static void Normalise(Waveform& sound, float decibels) {
        const float peak = sound.Peak();
        // A silent sound has no peak to scale from, and the division below would be by zero.
        if (peak == 0) throw std::runtime_error("the sound is silent");
        sound.Amplify(GainOfDecibels(decibels) / peak);
    }

    Waveform Sox(const std::string& input, std::istream& effects) const {
        // -R seeds the noise alike every time. The leading "vol 1" ends the list of files, so that a misspelt effect
        // is never taken for one.
        std::vector<std::string> command{
            "sox", "-R", "-r", std::to_string(kSampleRate), "-c", "1", input, m_output, "vol", "1", "amplitude"};
        const auto first_effect = command.insert(command.end(), std::istream_iterator<std::string>(effects), {});
        // Needs at least three words, such as "synth 0.5 sine", which also makes both lookups
        // valid. atof gives 0 for a word that is not a number, so "synth sine 440" is refused. The
        // null input has no end of its own, so without a length sox would not stop.
        const bool has_length =
            command.end() - first_effect > 2 && *first_effect == "synth" && std::atof(first_effect[1].c_str()) > 0;
        if (input == "--null" && !has_length) throw std::runtime_error("a layer starts with \"synth\" and its seconds");
        RunProcess(command);
        return Waveform::Read(m_output, 1);
    }

    // Counts back from the last sample, which becomes zero. Over a length of 4, the final samples
    // are scaled by 3/4, 2/4, 1/4 and 0. A sound shorter than the fade is faded as a whole.
    void FadeOut() {
        const std::size_t length = std::min(kFadeSamples, m_sound.samples.size());
        for (std::size_t from_end = 0; from_end < length; ++from_end) {
            m_sound.samples[m_sound.samples.size() - 1 - from_end] *=
                static_cast<float>(from_end) / static_cast<float>(length);
        }
    }

    fs::path m_input;
    fs::path m_output;
    Waveform m_sound;
    bool m_finished = false;
};

void BakeEffect(const fs::path& source, const fs::path& output) {
    BakeVorbis(source, output, [&](const std::string& text, const fs::path& scratch) {
        Recipe recipe(scratch);
        std::istringstream lines(text);
        int number = 0;
        try {
            for (std::string line; std::getline(lines, line);) {
                // Skipped lines are counted too, so that the number matches the file.
                ++number;
                std::istringstream words(line);
                recipe.Follow(words);
            }
            // Asked for inside the try block, so that a missing "peak" is reported with the file
            // and its last line.
            return recipe.Result();
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", source.string(), number, error.what()));
        }
    });
}

}  // namespace

std::vector<Job> SoundEffectJobs(const fs::path& recipes, const fs::path& baked) {
    return JobsForFolder(recipes, ".sox", baked, ".ogg", BakeEffect);
}

/*
 * Bakes sound sources into Vorbis files and holds the sample arithmetic used on the way.
 * BakeVorbis stores a fingerprint of the source text in the encoded file's comments and looks for
 * it there on the next bake, so an unchanged source is not rendered again. Otherwise the text goes
 * through the caller's renderer, the samples become 16-bit integers in a scratch folder, oggenc
 * encodes them, and a rename puts the result in place.
 */
#include "waveform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numeric>
#include <sstream>
#include <stdexcept>

#include "process.h"

namespace fs = std::filesystem;

namespace {

/// Raise it when the same source would bake to other bytes.
constexpr int kFormatVersion = 1;
/// A Vorbis file's comments lie within this many bytes of its start.
constexpr std::size_t kHeaderSize = 512;

template <class Sample>
void WriteSamples(const fs::path& file, const std::vector<Sample>& samples) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(samples.data()),
              static_cast<std::streamsize>(samples.size() * sizeof(Sample)));
    // Closing flushes the buffer, so a full disk shows up in the check below instead of passing
    // unnoticed in the destructor.
    out.close();
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
}

bool HasComment(const fs::path& vorbis, const std::string& comment) {
    // A missing file leaves only the zeros, so the comment is not found and the caller bakes.
    std::string header(kHeaderSize, '\0');
    std::ifstream(vorbis, std::ios::binary).read(header.data(), kHeaderSize);
    return header.find(comment) != std::string::npos;
}

void Encode(const Waveform& waveform, const std::string& comment, const fs::path& raw, const fs::path& vorbis) {
    std::vector<std::int16_t> samples;
    samples.reserve(waveform.samples.size());
    for (const float sample : waveform.samples) {
        // Clamping first keeps a loud sample from overflowing 16 bits: 1.5 becomes 32767, 0.5
        // becomes 16384 and -1 becomes -32767.
        samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.F, 1.F) * INT16_MAX)));
    }
    WriteSamples(raw, samples);
    // A fixed serial number makes every bake give the same bytes.
    RunProcess({"oggenc", "--quiet", "--quality=5", "--serial=1", "--raw",
                fmt::format("--raw-chan={}", waveform.channels), fmt::format("--raw-rate={}", kSampleRate), "--comment",
                comment, "--output", vorbis, raw});
}

}  // namespace

Waveform Waveform::Read(const fs::path& file, int channels) {
    // The sample count comes from the file's size, rounded down to whole floats.
    Waveform waveform{channels, std::vector<float>(fs::file_size(file) / sizeof(float))};
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(waveform.samples.data()),
              static_cast<std::streamsize>(waveform.samples.size() * sizeof(float)));
    return waveform;
}

void Waveform::Write(const fs::path& file) const { WriteSamples(file, samples); }

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Waveform::Rms() const {
    // The start value 0.0 makes the running sum a double, which keeps small samples from being
    // lost in a long sound.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

void Waveform::Amplify(float gain) {
    for (float& sample : samples) sample *= gain;
}

void Waveform::Add(const Waveform& other) {
    // Interleaved samples are added place by place, so both sounds need the same channel count.
    samples.resize(std::max(samples.size(), other.samples.size()));
    std::transform(other.samples.begin(), other.samples.end(), samples.begin(), samples.begin(), std::plus{});
}

// For amplitudes: 20 dB gives 10, 0 dB gives 1 and -20 dB gives 0.1.
float GainOfDecibels(float decibels) { return std::pow(10.F, decibels / 20); }

void BakeVorbis(const fs::path& source, const fs::path& output, const RenderSound& render) {
    std::ostringstream text;
    text << std::ifstream(source).rdbuf();
    const std::string fingerprint =
        fmt::format("SOURCE={}-{:016x}", kFormatVersion, std::hash<std::string>{}(text.str()));
    if (HasComment(output, fingerprint)) return;

    // Encoded in the scratch folder and then renamed, so that an interrupted bake never looks finished.
    const fs::path scratch = fs::absolute(output).replace_extension(".part");
    fs::create_directories(scratch);
    Encode(render(text.str(), scratch), fingerprint, scratch / "samples.s16", scratch / "encoded");
    // The scratch folder lies beside the output, so the rename stays within one folder tree and
    // replaces an older file in one go.
    fs::rename(scratch / "encoded", output);
    fs::remove_all(scratch);
}

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

inline constexpr int kSampleRate = 44100;

/// Sound on its way to a Vorbis file: interleaved samples, full scale being 1.
struct Waveform {
    int channels = 1;
    std::vector<float> samples;

    /// These two use bare 32-bit floats, which sox and fluidsynth both speak.
    static Waveform Read(const std::filesystem::path& file, int channels);
    void Write(const std::filesystem::path& file) const;

    float Peak() const;
    float Rms() const;
    void Amplify(float gain);
    /// Mixes `other` in from the start, growing to its length.
    void Add(const Waveform& other);
};

float GainOfDecibels(float decibels);

/// Turns the text of a source into sound. It may keep files in the scratch folder.
using RenderSound = std::function<Waveform(const std::string& text, const std::filesystem::path& scratch)>;

/// Renders `source` and encodes it as `output`, unless that was already made from the same text.
void BakeVorbis(const std::filesystem::path& source, const std::filesystem::path& output, const RenderSound& render);

/*
 * Decodes the baked .ogg of each sound and music source and measures its length, peak, loudness
 * and offset against fixed limits. The names are listed by the source's extension, and Recording
 * opens the .ogg of the same name and does the measuring in its constructor. Levels are in
 * decibels below full scale.
 */
#include <cstddef>
#include <numeric>

#include "platform/audio/vorbis_reader.h"
#include "platform/resources/catalogue.h"
#include "support/engine_test.h"

namespace {

/// The baked twin of a source, decoded.
struct Recording {
    explicit Recording(const std::string& name) {
        const std::string* path = Catalogue::PathOf(name + ".ogg");
        VorbisReader reader(path ? *path : "");
        m_seconds = reader.Seconds();
        m_samples = reader.ReadAll();
        double energy = 0;
        int peak = 0;
        // Widening to int matters: the square of -32768 is 1,073,741,824, which still fits, and
        // its negation would not fit into 16 bits.
        for (const int sample : m_samples) {
            energy += sample * sample;
            if (sample > peak || -sample > peak) peak = std::abs(sample);
        }
        m_peak = Decibels(peak);
        m_loudness = Decibels(std::sqrt(energy / m_samples.size()));
        m_offset = Decibels(std::abs(std::accumulate(m_samples.begin(), m_samples.end(), 0.0)) / m_samples.size());
    }

    // Full scale gives 0 and half of it about -6. Pure silence gives minus infinity, which passes
    // a check for "less than" and fails one for "greater than".
    static double Decibels(double level) { return 20 * std::log10(level / INT16_MAX); }

    std::vector<std::int16_t> m_samples;
    double m_seconds, m_peak, m_loudness, m_offset;
};

using BakedClips = EngineTest;

TEST_F(BakedClips, EffectsAreAudibleUnclippedAndEndInSilence) {
    const std::vector<std::string> names = Catalogue::List("GameSounds/Sounds", ".sox");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Recording effect(name);
        ASSERT_GT(effect.m_seconds, 0.05);
        EXPECT_LT(effect.m_peak, -1);
        EXPECT_GT(effect.m_loudness, -40);
        // A sweep that sox could not follow comes out as a bare offset.
        EXPECT_LT(effect.m_offset, -45);
        EXPECT_LT(Recording::Decibels(std::abs(effect.m_samples.back())), -45);
    }
}

TEST_F(BakedClips, TracksAreLongEvenlyLoudAndSeamless) {
    const std::vector<std::string> names = Catalogue::List("GameSounds/Music", ".abc");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Recording track(name);
        const bool is_sting = name.ends_with("/logo");
        ASSERT_GT(track.m_seconds, is_sting ? 10 : 45);
        EXPECT_LT(track.m_peak, -1);
        EXPECT_NEAR(track.m_loudness, -21, is_sting ? 8 : 1.5);

        // Across the seam the wave takes no bigger step than it does just before.
        const auto left = [&](int frames_from_end) {
            // Counted in whole frames from the end, so samples of the same channel are compared;
            // with two channels, left(1) is the last sample but one.
            return track.m_samples.end()[-std::ptrdiff_t{frames_from_end} * VorbisReader::kChannels];
        };
        // The floor of 100 keeps a very quiet ending from demanding an almost perfect seam: at
        // least a step of 150 is allowed.
        int biggest_step = 100;
        for (int frame = 1; frame < 500; ++frame)
            biggest_step = std::max(biggest_step, std::abs(left(frame) - left(frame + 1)));
        EXPECT_LE(std::abs(track.m_samples.front() - left(1)), biggest_step * 3 / 2);
    }
}

}  // namespace

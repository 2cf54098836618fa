/*
 * Plays clips through AudioSource and checks how long they last and how they sound. AudioTest runs
 * without a sound device and looks only at the state of a source; LoopbackTest restarts the engine
 * with a loopback output and pulls the mixed samples itself. There, sound advances by Render and
 * the game by Frames, and Listen moves both in step.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/resources/catalogue.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"
#include "support/engine_test.h"

namespace {

const std::string kExplosion = "GameSounds/Sounds/expl";
const std::string kTrack = "GameSounds/Music/boss";

class AudioTest : public EngineTest {
protected:
    static AudioSource& SourceOf(const std::string& clip) {
        return World::Root().AddChild(clip).Add<AudioSource>(clip);
    }
    static double LengthOf(const std::string& clip) { return Audio::Get().Clip(clip).m_seconds; }
};

/// Listens to the real mixer.
class LoopbackTest : public AudioTest {
protected:
    LoopbackTest() {
        m_options.m_audio = AudioOutput::Loopback;
        Restart();
    }

    static std::vector<float> Render(double seconds) {
        // The channels are interleaved, so the buffer holds the rounded number of frames times the
        // channel count.
        std::vector<float> samples(std::lround(seconds * AudioDevice::kLoopbackRate) * VorbisReader::kChannels);
        Audio::Get().Render(samples);
        return samples;
    }

    /// Runs frames, and returns the loudest sample heard meanwhile.
    float Listen(double seconds) {
        float peak = 0;
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            for (const float sample : Render(kFrame)) peak = std::max(peak, std::abs(sample));
            Frames(1);
        }
        return peak;
    }
};

TEST_F(AudioTest, WithoutADeviceAClipLastsItsLengthOverItsPitchInRealTime) {
    // With the game's time stopped, a clip that followed it would never end.
    Time::SetScale(0);
    AudioSource& source = SourceOf(kExplosion);
    source.SetPitch(0.5f);
    source.Play();
    // Half the pitch doubles the length. The two checks lie 0.05 seconds before and after the
    // expected end.
    Wait(2 * LengthOf(kExplosion) - 0.05);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    Wait(10);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ABrokenClipIsLoggedOnceAndPlaysNothing) {
    const TemporaryFolder folder;
    folder.Write("broken.ogg", "OggS, but only at first");
    m_options.m_extra_asset_folders.push_back(folder.Path());
    Restart();
    AudioSource& source = SourceOf("broken");
    source.Play();
    // The second Play would log a second error if the failure were not remembered.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(LoopbackTest, PitchVolumeMuteAndStopAreHeard) {
    AudioSource& source = SourceOf(kExplosion);
    source.Play();
    const float full = Listen(2);
    EXPECT_GT(full, 0.4f);
    EXPECT_LT(Listen(0.2), 0.001f);

    source.SetVolume(0.5f);
    source.Play();
    EXPECT_NEAR(Listen(2), full / 2, 0.02f);

    source.SetPitch(0.25f);
    // A quarter of the pitch makes the clip four times as long, so it still sounds after two
    // seconds.
    source.Play();
    Listen(2);
    EXPECT_GT(Listen(0.2), 0.02f);
    source.SetMute(true);
    // The result is dropped on purpose: the sound gets a moment to fade before silence is
    // demanded.
    Listen(0.05);
    EXPECT_LT(Listen(0.1), 0.001f);
    source.SetMute(false);
    EXPECT_GT(Listen(0.1), 0.02f);
    source.Stop();
    Listen(0.05);
    EXPECT_LT(Listen(0.1), 0.001f);
}

TEST_F(LoopbackTest, MusicStreamsRoundItsLoopAndOutlivesAStall) {
    AudioSource& music = SourceOf(kTrack);
    music.SetLoop(true);
    music.Play();
    // Listening goes on for 3 seconds past the end in steps of 0.2, so a gap at the seam shows up
    // as a quiet step.
    for (int fifth = 0; fifth * 0.2 < LengthOf(kTrack) + 3; ++fifth) ASSERT_GT(Listen(0.2), 0.01f) << fifth * 0.2;

    // Five seconds are pulled at once with no frame run in between, as when the game hangs.
    Render(5);
    EXPECT_GT(Listen(0.5), 0.05f);
}

TEST_F(LoopbackTest, AHailOfEffectsNeitherClipsNorTakesTheMusicsVoice) {
    AudioSource& music = SourceOf(kTrack);
    music.Play();
    std::vector<AudioSource*> effects;
    effects.reserve(8);
    for (int i = 0; i < 8; ++i) effects.push_back(&SourceOf(kExplosion));
    for (int frame = 0; frame < 60; ++frame) {
        // One source fires alone for 30 frames, then all 8 do, with 20 shots each, or 160 a frame.
        // The voices of a source are capped, so this must not crowd out the music.
        for (AudioSource* effect : std::span(effects).first(frame < 30 ? 1 : effects.size())) {
            for (int i = 0; i < 20; ++i) effect->PlayOneShot();
            ASSERT_LE(Audio::Get().VoicesOf(*effect), Audio::kMostVoicesPerSource);
        }
        ASSERT_LE(Listen(kFrame), 1.001f) << frame;
    }
    EXPECT_TRUE(music.IsPlaying());

    AudioSource& coin = SourceOf("GameSounds/Sounds/coin");
    coin.Play();
    EXPECT_TRUE(coin.IsPlaying());
}

TEST_F(LoopbackTest, TenOverlappingShotsStayUnderTheMusicsPeak) {
    AudioSource& music = SourceOf(kTrack);
    music.Play();
    // The music does not loop, and listening a second past its end leaves it silent, so the peaks
    // below belong to the guns alone.
    const float music_peak = Listen(LengthOf(kTrack) + 1);

    for (const std::string& clip : Catalogue::List("GameSounds/Sounds", ".ogg")) {
        if (clip.find("/shot_") == std::string::npos) continue;
        AudioSource& gun = SourceOf(clip);
        float peak = 0;
        for (int shot = 0; shot < 10; ++shot) {
            gun.SetPitch(Random::Real(0.5f, 1));
            gun.PlayOneShot();
            peak = std::max(peak, Listen(3 * kFrame));
        }
        // The last shots are still ringing, so two more seconds are heard before the peak is
        // judged.
        EXPECT_LT(std::max(peak, Listen(2)), music_peak) << clip;
    }
}

}  // namespace

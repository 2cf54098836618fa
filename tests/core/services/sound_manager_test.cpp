/*
 * Checks the playing of sound effects and music by looking at the audio sources under the sound
 * service. Each name has its own child source, prefixed with "Sound: " or "Music: ", whose volume
 * and playing state show the outcome. Effects differ in what a repeated call does, while music
 * tracks fade into one another over game time. Waits are chosen so that a request lands before,
 * during or after a sound or a fade.
 */
#include "core/services/sound_manager.h"

#include <gmock/gmock.h>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/resources/node.h"
#include "platform/scene/time.h"
#include "platform/services/settings.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class SoundManagerTest : public EngineTest {
protected:
    static SoundManager& Sound() { return *SoundManager::Instance(); }
    static AudioSource& Child(const std::string& name) { return *Sound().Owner().Find<AudioSource>(name); }

    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const AudioSource* source : World::FindAll<AudioSource>()) {
            if (source->IsPlaying()) names.push_back(source->Owner().Name());
        }
        return names;
    }
};

TEST_F(SoundManagerTest, EffectsRestartFinishOrOverlap) {
    const AudioSource& blast = Child("Sound: expl");
    const double length = Audio::Get().Clip("GameSounds/Sounds/expl").m_seconds;
    struct Case {
        std::function<void()> play;
        int voices;
        bool outlasts_the_first;
    };
    for (const Case& c : {Case{[] { Sound().PlaySound("expl", 1); }, 1, true},
                          {[] { Sound().PlaySoundFull("expl", 1); }, 1, false},
                          {[] { Sound().PlaySoundOneShoot("expl", 1); }, 2, true}}) {
        c.play();
        Wait(length / 2);
        c.play();
        EXPECT_EQ(Audio::Get().VoicesOf(blast), c.voices);
        // The clip has been running for 1.25 lengths since the first call. A restarted or
        // overlapping second play ends at 1.5 and is still heard; a first play left to finish
        // ended at 1.
        Wait(length * 3 / 4);
        EXPECT_EQ(blast.IsPlaying(), c.outlasts_the_first);
        // Everything has ended by 2.25 lengths, so the next case starts in silence.
        Wait(length);
    }
}

TEST_F(SoundManagerTest, UnknownNamesAndSwitchedOffEffectsPlayNothing) {
    Sound().PlaySound("", 1);
    // Effects and music are separate sets: "menu" is a track and "expl" an effect, so neither is
    // found by the other's call.
    Sound().PlaySoundOneShoot("menu", 1);
    Sound().PlayMusic("expl", true);
    Sound().StopMusic(999);
    // A volume of 0.01 counts as off, even for a call that brings its own volume of 1, while 0.02
    // is enough to play.
    Sound().SoundVolume(0.01f);
    Sound().PlaySoundFull("expl", 1, 1);
    EXPECT_THAT(Playing(), ElementsAre());

    Sound().SoundVolume(0.02f);
    Sound().PlaySound("puli (1)", 1);
    EXPECT_THAT(Playing(), ElementsAre("Sound: puli (1)"));
}

TEST_F(SoundManagerTest, AnEffectsOwnVolumeLastsUntilTheNextSoundVolume) {
    Sound().PlaySoundOneShoot("step3", 1, 0.5f);
    // This call names no volume and so keeps the 0.5 from the one before.
    Sound().PlaySound("step3", 1);
    EXPECT_EQ(Child("Sound: step3").Volume(), 0.5f);
    Sound().SoundVolume(1);
    EXPECT_EQ(Child("Sound: step3").Volume(), 1);
}

TEST_F(SoundManagerTest, TracksCrossFadeInGameTime) {
    Sound().PlayMusic("menu", true);
    EXPECT_EQ(Child("Music: menu").Volume(), 0);
    Wait(3);
    Sound().PlayMusic("shop", true);
    Wait(0.25);
    // Asking for the track that is already coming in must not start its fade again.
    Sound().PlayMusic("shop", true);
    Time::SetScale(0);
    // The fade stands still while the time scale is 0. If it ran on, the old track would be gone
    // after this wait, as it is 0.8 seconds after time resumes.
    Wait(5);
    EXPECT_NEAR(Child("Music: menu").Volume(), 0.46f, 0.03f);
    EXPECT_NEAR(Child("Music: shop").Volume(), 0.54f, 0.03f);
    Time::SetScale(1);
    Wait(0.8);
    EXPECT_THAT(Playing(), ElementsAre("Music: shop"));
}

TEST_F(SoundManagerTest, TheTrackAskedForLastEndsUpAloneAtFullVolume) {
    // An empty name stands for stopping the current track.
    const std::vector<std::string> cases[] = {
        {"menu", "", "menu"}, {"menu", "shop", "boss"}, {"menu", "shop", "menu"}, {"menu", "shop", "", "menu"}};
    for (const auto& requests : cases) {
        Restart();
        for (const std::string& name : requests) {
            name.empty() ? Sound().StopCurrentMusic() : Sound().PlayMusic(name, true);
            // The first track gets time to reach full volume, and each later request comes 0.1
            // after the last, in the middle of a fade. Addresses are compared because the same
            // name can occur twice in a list.
            Wait(&name == &requests.front() ? 3 : 0.1);
        }
        Wait(3);
        const std::string wanted = "Music: " + requests.back();
        EXPECT_THAT(Playing(), ElementsAre(wanted));
        EXPECT_NEAR(Child(wanted).Volume(), 1, 0.01f);
    }
}

TEST_F(SoundManagerTest, SwitchedOffMusicPlaysSilentlyAndComesBackAtOnce) {
    Sound().MusicVolume(0);
    Sound().PlayMusic("menu", true);
    Wait(2);
    EXPECT_EQ(Child("Music: menu").Volume(), 0);
    Sound().MusicVolume(1);
    // The silent track never stopped, so the volume is back at once, with no fade and no new
    // request.
    EXPECT_EQ(Child("Music: menu").Volume(), 1);
    EXPECT_THAT(Playing(), ElementsAre("Music: menu"));
}

TEST_F(SoundManagerTest, ASceneStartsItsTrackOrStopsTheMusicWhenThatIsOff) {
    Make("components: {MusicInScene: {m_music: labs}}");
    Frames(1);
    EXPECT_THAT(Playing(), ElementsAre("Music: labs"));

    Settings::SetInt("MUSIC_ON", 0);
    Make("components: {MusicInScene: {m_music: dig}}");
    // One frame is enough for silence, so switched-off music is cut rather than faded.
    Frames(1);
    EXPECT_THAT(Playing(), ElementsAre());

    // The name is checked while the component is being built, so a wrong one fails before any
    // frame runs.
    EXPECT_THROW(Make("components: {MusicInScene: {m_music: expl}}"), AssetError);
}

}  // namespace

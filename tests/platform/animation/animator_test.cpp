/*
 * Drives an Animator with clips written to a temporary folder, and a ParticleEmitter, by running
 * frames and then reading the hand's pose, the state and the number of events called. The
 * fixture's arm has a hand resting at x = 2 and a Fist that counts each "Hit" cue.
 */
#include "platform/animation/animator.h"

#include "platform/animation/particle_emitter.h"
#include "platform/scene/cues.h"
#include "support/engine_test.h"

namespace {

class Fist : public Component {
public:
    void ListCues(Cues& cues) override {
        cues("Hit", [this] { ++m_hits; });
    }

    int m_hits = 0;
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        m_assets.Write("Arm.yaml", R"(
default: Idle
states:
  Idle: {}
  Punch:
    length: 0.5
    next: Idle
    ease: linear
    tracks: { Hand: { position: { 0: [0, 0], 0.5: [1, 0] } } }
    events: { 0.25: Hit }
  Drum: { length: 0.5, loop: true, events: { 0.5: Hit } })");
        // The folder has to be in the options before Restart, and the arm is made after it,
        // because its Animator names the clips in that folder.
        m_options.m_extra_asset_folders.push_back(m_assets.Path());
        Restart();
        Object& arm = Make("{components: {Animator: {clips: Arm}}, children: {Hand: {position: [2, 0]}}}");
        m_animator = arm.Get<Animator>();
        m_fist = &arm.Add<Fist>();
        m_hand = arm.Find("Hand");
    }

    TemporaryFolder m_assets;
    Animator* m_animator;
    Fist* m_fist;
    Object* m_hand;
};

TEST_F(AnimatorTest, AskingEveryFrameDoesNotRestartAndTheNextStateFindsTheRestPose) {
    for (int frame = 0; frame < 18; ++frame) {
        m_animator->Play("Punch");
        Frames(1);
    }
    // 18 frames are 0.3 of the clip's 0.5 seconds, so the track stands at 0.6, added to the
    // resting 2. Had each Play restarted the clip, the hand would hardly have moved and the event
    // at 0.25 would not have come.
    EXPECT_NEAR(m_hand->LocalPosition().x, 2.6f, 1e-4f);
    EXPECT_EQ(m_fist->m_hits, 1);

    // This brings the time to 0.6 seconds, past the end of Punch. Idle has no tracks, so the hand
    // must be put back by the change of state itself.
    Wait(0.3);
    EXPECT_EQ(m_animator->State(), "Idle");
    EXPECT_EQ(m_hand->LocalPosition().x, 2);
}

TEST_F(AnimatorTest, ALoopCallsTheEventAtItsVeryEndEachTimeRound) {
    m_animator->Play("Drum");
    Wait(1.6);
    // The ends of the rounds fall at 0.5, 1.0 and 1.5 seconds.
    EXPECT_EQ(m_fist->m_hits, 3);
}

TEST_F(AnimatorTest, AStateIsPlayedByItsPlaceAndAPlacePastTheEndChangesNothing) {
    const auto& all = m_animator->States().All();
    const auto place = [&](std::string_view name) {
        return static_cast<std::size_t>(std::ranges::find(all, name, &Clip::m_name) - all.begin());
    };
    m_animator->Play("Punch");
    EXPECT_EQ(m_animator->StatePlace(), place("Punch"));

    m_animator->PlayPlace(place("Drum"));
    EXPECT_EQ(m_animator->State(), "Drum");
    // The size is the first place past the last state.
    m_animator->PlayPlace(all.size());
    EXPECT_EQ(m_animator->State(), "Drum");
    EXPECT_EQ(m_animator->StatePlace(), place("Drum"));
}

TEST_F(AnimatorTest, ComesBackFromThePoolAtRestAndLeavesAloneWhatItDoesNotKey) {
    m_animator->Play("Punch");
    Wait(0.2);
    // Punch keys only the position, so this angle must survive the reset.
    m_hand->SetLocalAngle(45);
    m_animator->Owner().SetActive(false);
    m_animator->Owner().SetActive(true);
    EXPECT_EQ(m_animator->State(), "Idle");
    EXPECT_EQ(m_hand->LocalPosition().x, 2);
    EXPECT_EQ(m_hand->LocalAngle(), 45);
}

TEST_F(AnimatorTest, ABurstLeavesTheWayItWasTurnedAfterSpawningAndPlaysUntilItsLastParticleDies) {
    Object& effect = Make("components: {ParticleEmitter: {images: [common/glow], burst: 3, speed: 4, spread: 0}}");
    const ParticleEmitter& emitter = *effect.Get<ParticleEmitter>();
    effect.Turn(180);
    Wait(0.5);
    ASSERT_EQ(emitter.Particles().size(), 3);
    // Speed 4 for half a second covers 2 units, leftwards after the half turn.
    EXPECT_NEAR(emitter.Particles()[0].m_position.x, -2, 0.1f);
    EXPECT_TRUE(emitter.IsPlaying());
    Wait(0.6);
    EXPECT_FALSE(emitter.IsPlaying());
}

}  // namespace

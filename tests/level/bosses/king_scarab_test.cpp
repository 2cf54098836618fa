/*
 * Takes a mini boss through its round of states, its chase and its death. Its brain picks the
 * states, while a separate melee component is enabled for the chase and holds the target. Tests
 * that need a chase call ActivateBoss and wait for the melee to be enabled before they go on. Its
 * call goes out as the same Boss1Roar event that brings zombies elsewhere, and the young are
 * counted as children of the Brood object.
 */
#include "core/events.h"
#include "core/player/player_stat.h"
#include "level/bosses/boss_arena_test.h"
#include "level/bosses/mini_boss_ai_scarab.h"
#include "level/enemies/ai_attack_player.h"
#include "level/enemies/enemy_stat.h"
#include "platform/navigation/nav_agent.h"

namespace {

using State = MiniBossAiScarab::BossState;

/// The king scarab's nest: the players stand in the trench, south of the way in.
class KingScarab : public BossArenaTest {
protected:
    void Enter() { BossArenaTest::Enter("scarab_arena"); }

    static Object& Scarab() { return ObjectAt("KingScarab"); }
    static MiniBossAiScarab& Brain() { return *Scarab().Get<MiniBossAiScarab>(); }
    static AI_Boss_AttackPlayer& Melee() { return *Scarab().Get<AI_Boss_AttackPlayer>(); }
    // Three of the children are not young, so eight children make a brood of five.
    static int Brood() { return static_cast<int>(ObjectAt("Brood").Children().size()) - 3; }
};

TEST_F(KingScarab, SleepsUntilAPlayerComesAndThenChasesRingsChasesSpraysGoesToAPostAndCallsItsBrood) {
    Enter();
    const int& calls = Count(events::Boss1Roar);
    Wait(3);
    EXPECT_EQ(Brain().State(), State::BEGIN);
    Play("axis Vertical 1\nwait 2\naxis Vertical 0\n");
    EXPECT_NE(Brain().State(), State::BEGIN);
    // Every second step is a RANDOM_MOVE. The round has twelve steps, and the thirteenth is the
    // first again, which shows that it closes.
    const std::vector<State> round{State::KICK_PLAYER,  State::RANDOM_MOVE, State::SHOOT_CIRCLE,
                                   State::RANDOM_MOVE,  State::KICK_PLAYER, State::RANDOM_MOVE,
                                   State::SHOOT_RANDOM, State::RANDOM_MOVE, State::RANDOM_MOVE_TO_LIST_POINT,
                                   State::RANDOM_MOVE,  State::CALL_ENEMY,  State::RANDOM_MOVE,
                                   State::KICK_PLAYER};
    std::vector<State> seen;
    bool chased_player_one = true;
    // The state it has already woken to is not recorded; the list begins with the next change.
    State last = Brain().State();
    (void)WaitUntil(240, [&] {
        if (Melee().IsEnabled()) chased_player_one = chased_player_one && Melee().m_target_player == &Player();
        // IDLE is left out of the list but still goes into last, so a state that comes back after
        // an IDLE is recorded a second time.
        if (Brain().State() != last && Brain().State() != State::IDLE) seen.push_back(Brain().State());
        last = Brain().State();
        return seen.size() >= round.size();
    });
    EXPECT_EQ(seen, round);
    EXPECT_TRUE(chased_player_one) << "with one player there is nobody else";
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Brood(), 5) << "at full health the call brings an easy wave";
}

TEST_F(KingScarab, WithoutPostsItChasesInsteadOfWalkingToOne) {
    Enter();
    // The nest's own scarab is put out of the way, so that the new one, which has no posts, acts
    // alone.
    Scarab().SetActive(false);
    Object& lone = Make("base: Prefabs/Enemies/KingScarab\nposition: [20, 18]");
    MiniBossAiScarab& brain = *lone.Get<MiniBossAiScarab>();
    brain.ActivateBoss();
    const std::vector<State> steps = NextStates(10, 240, brain);
    ASSERT_EQ(steps.size(), 10u);
    // Counted from nought, step 8 is where the full round goes to a post. The size is asserted
    // first, because a shorter list would be read past its end.
    EXPECT_EQ(steps[8], State::KICK_PLAYER);
}

TEST_F(KingScarab, GivesUpAChaseAtOnceWhenItsMeleeLosesTheTarget) {
    Enter();
    Brain().ActivateBoss();
    ASSERT_TRUE(WaitUntil(8, [] { return Melee().IsEnabled(); }));
    Wait(2);
    // Called by hand to stand for a lost target. No frame runs before the checks, so the melee
    // must go off and the state must change within this very call.
    Melee().ToFindPlayer();
    EXPECT_FALSE(Melee().IsEnabled());
    EXPECT_EQ(Brain().State(), State::RANDOM_MOVE);
    const NavAgent& agent = *Scarab().Get<NavAgent>();
    EXPECT_FALSE(agent.IsStopped()) << "a blow that the chase ended on does not leave it rooted";
    EXPECT_FLOAT_EQ(agent.Speed(), 2) << "it walks at its own pace again";
    // The broken chase counts as done: the round goes on to the ring of shots that follows the
    // first walk and does not start over.
    ASSERT_TRUE(WaitUntil(6, [] { return Brain().State() == State::SHOOT_CIRCLE; })) << "and the round goes on";
}

TEST_F(KingScarab, SaysThatItIsDeadAtTheMomentOfItsDeathAndTheLevelIsWonThreeSecondsLater) {
    Enter();
    const int& deaths = Count(events::BossIsDead);
    const int& wins = Count(events::NextLevel);
    Brain().ActivateBoss();
    ASSERT_TRUE(WaitUntil(8, [] { return Melee().IsEnabled(); }));
    Scarab().Get<TakeDamage>()->Damage({.m_damage = 1e6f});
    // Read with no wait in between, so the event has to be sent from within Damage. The long death
    // of the other boss sends it only seconds later.
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(Brain().IsDead());
    EXPECT_FALSE(Melee().IsEnabled());
    Wait(2.9);
    // The win is held between 2.9 and 3.2 s after the blow, so both an early and a late one fail.
    EXPECT_EQ(wins, 0);
    ASSERT_TRUE(WaitUntil(0.3, [&] { return wins == 1; }));
    EXPECT_TRUE(Scarab().IsActive()) << "its remains stay";
}

}  // namespace

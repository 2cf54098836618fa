/*
 * Plays a boss fight from the first waking to the won level and reads the boss's state, its health
 * and the events it sends. Each test loads the arena through Enter and then lets game time run
 * with Wait, WaitUntil or NextStates. Some tests wake the boss, by walking in or by ActivateBoss.
 * The waves of zombies are tested without him: a broadcast of Boss1Roar carries a health per cent,
 * and the children of the Roar object are counted afterwards. Counters and listeners are set up
 * before the action that they are to hear.
 */
#include "core/events.h"
#include "core/player/player_stat.h"
#include "core/weapons/shots.h"
#include "level/bosses/boss_1_roar_zombie_activator.h"
#include "level/bosses/boss_ai_1.h"
#include "level/bosses/boss_arena_test.h"
#include "level/bosses/simple_gun_boss.h"
#include "level/enemies/ai_zombie.h"
#include "level/enemies/enemy_stat.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/services/settings.h"

namespace {

using State = BossAI_1::BossState;

/// The reactor's heart: the players stand in the antechamber, south of the doorway into the boss's hall.
class BossFight : public BossArenaTest {
protected:
    void Enter() { BossArenaTest::Enter("boss_arena"); }

    // Looked up by name at every call, so a test may enter the arena again without holding on to
    // the last boss. Neither the object nor the component is checked, so call it only after Enter.
    static BossAI_1& Boss() { return *ObjectAt("Boss").Get<BossAI_1>(); }
    static EnemyStat& BossStat() { return *ObjectAt("Boss").Get<EnemyStat>(); }
    static Object& Roar() { return ObjectAt("Roar"); }
    // Zombies hang under the same object as the spawn points, so nine children are five zombies.
    // The cast comes before the subtraction, because an unsigned size would wrap round if there
    // were fewer children than points.
    static int Zombies() { return static_cast<int>(Roar().Children().size()) - kSpawnPoints; }

    /// Takes the boss down to so much of its health, in per cent.
    static void HurtBossTo(float percent) {
        // The per cent is of the base health, not of what is left. With a base of 1000 and 900
        // left, 80 per cent asks for 900 - 800 = 100 of damage. The armour is added on top, since
        // it takes that much off the blow.
        const float armour = BossStat().m_armor.Value();
        const float damage = BossStat().m_health.CurrValue() - BossStat().m_health.BaseValue() * percent / 100;
        ObjectAt("Boss").Get<TakeDamage>()->Damage({.m_damage = damage + armour});
    }

    static constexpr int kSpawnPoints = 4;
};

TEST_F(BossFight, SleepsUntilAPlayerComesInAndThenGoesRoundItsWholeCycle) {
    Enter();
    // Time alone must not wake it; only the walk north through the doorway does.
    Wait(3);
    EXPECT_EQ(Boss().State(), State::BEGIN);
    Play("axis Vertical 1\nwait 2\n");
    EXPECT_NE(Boss().State(), State::BEGIN);
    // It wakes to a walk, and then begins its round.
    const std::vector<State> cycle{State::SHOOT_FOUR_ARM,        State::SHOOT_CIRCLE_EYE,      State::RANDOM_MOVE,
                                   State::SHOOT_FOUR_ARM_ROTATE, State::SHOOT_RANDOM_EYE,      State::SHOOT_FOUR_ARM,
                                   State::SHOOT_SPIRAL_EYE,      State::SHOOT_FOUR_ARM_ROTATE, State::SHOOT_SECTOR_EYE,
                                   State::RANDOM_MOVE,           State::SHOOT_FOUR_ARM,        State::SHOOT_CIRCLE_EYE};
    // Ten steps make the round, and the last two of the twelve are its first two again, which
    // shows that it starts over. Comparing whole lists also fails when fewer states come within
    // the 180 s.
    EXPECT_EQ(NextStates(cycle.size(), 180, Boss()), cycle);
    EXPECT_EQ(Boss().GetPhase(), BossAI_1::Phase::FIRST);
    EXPECT_FALSE(IsActiveAt("WakeZone")) << "it wakes the boss once";
}

TEST_F(BossFight, RoarsForZombiesOnlyInItsSecondPhaseFirstAtOnceAndThenNotBeforeItsCooldown) {
    Enter();
    // A reference, so the count goes on rising while the test runs and the lambda further down
    // reads it afresh.
    const int& roars = Count(events::Boss1Roar);
    float roared_at = 0;
    m_subscriptions.push_back(events::Boss1Roar.Listen([&](float percent) { roared_at = percent; }));
    Boss().ActivateBoss();
    HurtBossTo(80);
    const std::vector<State> healthy = NextStates(3, 60, Boss());
    EXPECT_EQ(std::ranges::count(healthy, State::ROAR), 0);
    EXPECT_EQ(Boss().GetPhase(), BossAI_1::Phase::FIRST);

    // At 80 per cent the boss was still in its first phase and at 70 it is in its second, so the
    // border is held only to somewhere between the two.
    HurtBossTo(70);
    EXPECT_EQ(Boss().GetPhase(), BossAI_1::Phase::SECOND);
    ASSERT_EQ(NextStates(1, 20, Boss()), std::vector{State::ROAR});
    ASSERT_TRUE(WaitUntil(3, [&] { return roars == 1; }));
    EXPECT_NEAR(roared_at, 70, 0.1f);
    const std::vector<State> after_roar = NextStates(3, 40, Boss());
    // Without this an empty list would pass the count of roars below, and front() on it would be
    // undefined.
    ASSERT_FALSE(after_roar.empty());
    EXPECT_NE(after_roar.front(), State::ROAR);
    EXPECT_EQ(std::ranges::count(after_roar, State::ROAR), 0) << "not within 40 s of the last";
    EXPECT_EQ(Zombies(), 5);
}

TEST_F(BossFight, AWaveGrowsAsTheBossWeakensAndNoMoreComeToACrowd) {
    // The health sent with the roar picks the size: 5 at 60, 10 at 50 and 40, 15 at 25 and 20.
    // Each case enters again, so zombies of the last one are not counted.
    for (const auto& [percent, size] : {std::pair{60.0f, 5}, {50.0f, 10}, {40.0f, 10}, {25.0f, 15}, {20.0f, 15}}) {
        Enter();
        events::Boss1Roar.Broadcast(percent);
        Wait(0.9);
        EXPECT_EQ(Zombies(), 0) << "a wave comes a second after the roar";
        // They come 0.3 s apart, the first of them a second after the roar. For a wave of five the
        // count is taken at 0.9 + 1.5 + 0.5 = 2.9 s, while the last is due at 1 + 4 * 0.3 = 2.2 s.
        Wait(0.3 * size + 0.5);
        EXPECT_EQ(Zombies(), size) << percent << " per cent";
        for (const auto& zombie : Roar().Children()) {
            // The spawn points are children too and are told from the zombies by their name alone.
            if (zombie->Name().starts_with("Point")) continue;
            EXPECT_TRUE(zombie->Get<AIZombie>()->State() == AIZombie::StateAI::ATTACK_PLAYER) << "they come for him";
        }
    }

    Enter();
    for (int wave = 0; wave < 4; ++wave) {
        events::Boss1Roar.Broadcast(40);
        Wait(1 + 0.3 * 10 + 0.5);
    }
    // Four waves of ten would make 40 zombies. 36 children less 4 points are 32, so the crowd is
    // held in the middle of a wave, not at its end.
    EXPECT_EQ(Roar().Children().size(), 36u) << "the spawn points count among the crowd";
}

TEST_F(BossFight, ARoarInTheMiddleOfAWaveStartsTheNextOneInItsPlace) {
    Enter();
    events::Boss1Roar.Broadcast(60);
    // The first zombie is due at 1 s and the second at 1.3 s, so at 1.4 s there are two, and the
    // third is still 0.2 s away.
    Wait(1 + 0.3 + 0.1);
    const int before = Zombies();
    EXPECT_EQ(before, 2);
    events::Boss1Roar.Broadcast(40);
    Wait(1 + 0.3 * 10 + 0.5);
    // The three still owed by the first wave never come: 2 + 10 = 12, not 15.
    EXPECT_EQ(Zombies(), before + 10);
}

TEST_F(BossFight, AWaveNeedsTemplatesAndSpawnPointsAndCountsAPartOfAZombieAsAWholeOne) {
    Enter();
    Object& without_points =
        Make("components: { Boss_1_RoarZombieActivator: { m_enemys_easy: [Prefabs/Enemies/Walker] } }");
    Object& without_templates = Make("components: { Boss_1_RoarZombieActivator: {} }\nchildren: { Point: {} }");
    Object& uneven = Make(
        "components: { Boss_1_RoarZombieActivator: { m_enemys_easy: [Prefabs/Enemies/Walker], "
        "m_count_zombie_spawn_easy: 2.5 } }\nchildren: { Point: {} }");
    // All three objects hear this one broadcast, and 90 per cent asks for the easy wave, the only
    // one set up here.
    events::Boss1Roar.Broadcast(90);
    Wait(3);
    EXPECT_TRUE(without_points.Children().empty());
    EXPECT_EQ(without_templates.Children().size(), 1u);
    EXPECT_EQ(uneven.Children().size(), 1u + 3u) << "a part of a zombie counts as a whole one";
}

TEST_F(BossFight, DiesWithItsLongDeathAndTheLevelIsWonThreeSecondsAfterIt) {
    Enter();
    const int& deaths = Count(events::BossIsDead);
    const int& wins = Count(events::NextLevel);
    Boss().ActivateBoss();
    // It is killed in the middle of an attack, so its death has to break off a running state.
    ASSERT_TRUE(WaitUntil(20, [] { return Boss().State() == State::SHOOT_FOUR_ARM; }));
    Wait(1);
    HurtBossTo(0);
    EXPECT_TRUE(Boss().IsDead());
    EXPECT_FALSE(ObjectAt("Boss").Get<BoxCollider>()->IsEnabled());
    EXPECT_EQ(deaths, 0) << "not at the moment of death";
    // Each event is caught between two bounds: BossIsDead comes 3.5 to 4.5 s after the blow, and
    // NextLevel 2.9 to 3.2 s after that. A check that it has not come yet stands before each wait,
    // or an early event would pass.
    Wait(3.5);
    EXPECT_EQ(deaths, 0);
    ASSERT_TRUE(WaitUntil(1, [&] { return deaths == 1; }));
    EXPECT_EQ(wins, 0);
    Wait(2.9);
    EXPECT_EQ(wins, 0);
    ASSERT_TRUE(WaitUntil(0.3, [&] { return wins == 1; }));
    EXPECT_TRUE(ObjectAt("Boss").IsActive()) << "its remains stay";
}

TEST_F(BossFight, AnAimedArmGunTurnsAfterItsTargetWhicheverWayTheBossWalks) {
    for (const float way : {-1.0f, 1.0f}) {
        Enter();
        Object& boss = ObjectAt("Boss");
        boss.Get<NavAgent>()->SetDestination(boss.Position() + Vec2{6 * way, 0});
        Wait(1);
        EXPECT_EQ(boss.IsMirrored(), way > 0) << "its pictures face left";
        SimpleGunBoss& gun = *ObjectAt("Boss/Gun_4").Get<SimpleGunBoss>();
        // Kept before the gun starts, since StopGun has to bring it back to just this angle.
        const float rest = gun.Owner().LocalAngle();
        Player().Owner().SetPosition(boss.Position() + Vec2{2 * way, -7});
        gun.StartGun();
        Wait(0.5);
        // Measured after the wait, because the gun is carried along by the walking boss and the
        // line to the player changes with it.
        const Vec2 to_player = Player().GetCentreShoot()->Position() - gun.Owner().Position();
        EXPECT_NEAR(TurnBetween(shots::FiringAngle(gun.Owner(), true), AngleOf(to_player)), 0, 1) << way;
        gun.StopGun();
        EXPECT_FLOAT_EQ(gun.Owner().LocalAngle(), rest);
    }
}

}  // namespace

namespace {

TEST_F(BossFight, TakesThePlayersShots) {
    // Set before Enter, so that the choice stands when the level and its player are loaded.
    Settings::SetString("pl_1weapon_name_slot0", "MIP350");
    Enter();
    Player().Owner().SetPosition(ObjectAt("Boss").Position() + Vec2{-7, 1});
    Play("button Shoot down\nwait 3");
    EXPECT_LT(BossStat().m_health.CurrValue(), BossStat().m_health.BaseValue());
}

}  // namespace

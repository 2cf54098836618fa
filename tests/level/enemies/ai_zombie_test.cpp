/*
 * Puts enemies into the two rooms and watches whom they notice, chase and strike. A blow or a
 * sighting sets the AIZombie state and target, and the harm done is read as HealthLost on the
 * player's side. The door between the rooms is used to cut off the way and open it again. Enter
 * starts each scene afresh, so tests that run several cases call it inside their loops.
 */
#include "level/enemies/ai_zombie.h"

#include "level/enemies/ai_zombie_random_behaviour.h"
#include "level/enemies/enemy_stat.h"
#include "platform/animation/animator.h"
#include "platform/resources/catalogue.h"
#include "support/two_rooms_test.h"

namespace {

class Brain : public TwoRoomsTest {
protected:
    static bool IsAttacking(const Object& enemy) {
        return enemy.Get<AIZombie>()->State() == AIZombie::StateAI::ATTACK_PLAYER;
    }
    static void SetDoorClosed(bool closed) { Level().Find("Door")->SetActive(closed); }
};

TEST_F(Brain, SeesOnlyAheadWithinItsRadiusAndNotThroughWalls) {
    struct Case {
        Vec2 enemy, player;
        bool seen;
    };
    // The walker looks to the right. It sees him 7 away, but not behind its back, nor 13 away, nor
    // 6 away through the wall; the last pair is 6 apart as well, but in line with the doorway.
    for (const Case c : {Case{{5, 8}, {12, 8}, true},
                         {{15, 8}, {12, 8}, false},
                         {{2, 8}, {15, 8}, false},
                         {{18, 8}, {24, 8}, false},
                         {{18, 13}, {24, 13}, true}}) {
        Enter();
        Player().Owner().SetPosition(c.player);
        const Object& walker = Spawn("Walker", c.enemy);
        // Its wandering would turn or move it during the wait and spoil the chosen place.
        walker.Get<AIZombieRandomBehaviour>()->SetEnabled(false);
        Wait(1.1);
        EXPECT_EQ(IsAttacking(walker), c.seen) << "from " << c.enemy.x << ", " << c.enemy.y;
    }
}

TEST_F(Brain, TurnsOnItsAttackerOrElseOnTheNearerLivingPlayer) {
    Constants::IS_TWO_PLAYER = true;
    Enter();
    PlayerStat* one = PlayerStat::GetPlayerStat_ONE();
    PlayerStat* two = PlayerStat::GetPlayerStat_TWO();
    two->Owner().SetPosition({16, 8});
    const auto target_after_hit = [](Vec2 place, Object* attacker) {
        const Object& walker = Spawn("Walker", place);
        Hurt(walker, {.m_from_object = attacker});
        return walker.Get<AIZombie>()->Target();
    };
    EXPECT_EQ(target_after_hit({10, 8}, nullptr), one);
    EXPECT_EQ(target_after_hit({10, 8}, &two->Owner()), two);
    // Player one at (12, 8) and two at (16, 8) are both about 4.5 away from here, and two is the
    // one expected.
    EXPECT_EQ(target_after_hit({14, 4}, nullptr), two);
    Kill(one->Owner());
    // Two is now 6 away and one was 2, but the dead do not count.
    EXPECT_EQ(target_after_hit({10, 8}, nullptr), two);
    Kill(two->Owner());
    EXPECT_FALSE(IsAttacking(Spawn("Walker", {10, 8}, true)));
}

TEST_F(Brain, EveryEnemyWandersGivesUpAtAClosedDoorAndStrikesThroughAnOpenOne) {
    for (const std::string& file : Catalogue::List("Prefabs/Enemies/Sleeping", ".yaml")) {
        // Cuts the folders off the path. If there is no slash, rfind gives npos, and adding one
        // wraps it to 0, so the whole name is kept.
        const std::string name = file.substr(file.rfind('/') + 1);
        SCOPED_TRACE(name);
        Enter();
        SetDoorClosed(true);
        const Vec2 start{27, 5};
        const Object& enemy = Spawn(name, start);
        EXPECT_TRUE(WaitUntil(8, [&] { return Distance(enemy.Position(), start) > 1; }));

        Hurt(enemy, {.m_from_object = &Player().Owner()});
        EXPECT_TRUE(IsAttacking(enemy));
        // The blow makes it attack at once, but with the door shut there is no way to him, and two
        // frames later it must have given up.
        Frames(2);
        EXPECT_FALSE(IsAttacking(enemy));
        Wait(4);

        SetDoorClosed(false);
        // Nothing sets it on him this time: it has to find him by itself, come through the door
        // and strike, hence the long limit.
        EXPECT_TRUE(WaitUntil(25, [] { return HealthLost() > 0; }));
        Kill(enemy);
        EXPECT_FALSE(enemy.IsActive());
        EXPECT_TRUE(Level().Find("Enemy")->Children().empty());
    }
}

TEST_F(Brain, LosesInterestInADeadPlayer) {
    Enter();
    const Object& walker = Spawn("Walker", {6, 8}, true);
    Kill(Player().Owner());
    EXPECT_TRUE(WaitUntil(1.1, [&] { return !IsAttacking(walker); }));
}

TEST_F(Brain, ABlowLandsOnlyOnAPlayerStillWithinReach) {
    for (const auto& [distance, lands] : {std::pair{1.6f, true}, {2.2f, false}}) {
        Enter();
        const Object& walker = Spawn("Walker", {10, 8}, true);
        ASSERT_TRUE(WaitUntil(2, [&] { return walker.Get<Animator>()->State() == "Attack"; }));
        // He is moved after the swing has begun but before the blow falls, so it is his distance
        // at the blow that decides. The reach lies between 1.6 and 2.2.
        Wait(0.2);
        Player().Owner().SetPosition(walker.Position() + Vec2{distance, 0});
        Wait(0.5);
        EXPECT_EQ(HealthLost() > 0, lands);
    }
}

TEST_F(Brain, AClownThatIsShotExplodesOnceAndTakesHisNeighboursWithHim) {
    Enter();
    const int& blasts = Count(events::Shake);
    const Object& clown = Spawn("Clown", {14, 8}, true);
    const Object& walker = Spawn("Walker", {15.5f, 8});
    Kill(clown);
    Wait(1);
    // The shake stands for the blast, so a second explosion would show here. The walker was 1.5
    // away from the clown, and the player 2.
    EXPECT_EQ(blasts, 1);
    EXPECT_FALSE(walker.IsActive());
    EXPECT_GT(HealthLost(), 0);
}

TEST_F(Brain, ASoldierKeepsHisDistanceOnEitherSideAndFollowsWhenItGrows) {
    for (const Vec2 start : {Vec2{3, 8}, Vec2{19, 10}}) {
        Enter();
        const Object& soldier = Spawn("Soldier", start, true);
        Wait(3);
        EXPECT_NEAR(DistanceToPlayer(soldier), 4.9f, 0.3f);
        EXPECT_GT(HealthLost(), 0);
        // He goes 9 units further up, so the soldier has to come after him and stop at the same
        // distance as before.
        Player().Owner().SetPosition({12, 17});
        Wait(3);
        EXPECT_NEAR(DistanceToPlayer(soldier), 4.9f, 0.3f);
    }
}

TEST_F(Brain, ACrowdFlowsThroughADoorwayWithoutSticking) {
    Enter();
    // He must outlive forty attackers for 20 s. A higher base does not fill the current health, so
    // that is done last.
    Player().m_armor.SetBaseValue(1000);
    Player().m_health.SetBaseValue(1e5f);
    Player().CurrAllValueToMax();
    std::vector<const Object*> crowd;
    crowd.reserve(40);
    // They stand in a block eight wide and five deep, from (24, 9) to (31, 13), with every third
    // one a clerk.
    for (int i = 0; i < 40; ++i)
        crowd.push_back(&Spawn(i % 3 ? "Walker" : "WalkerClerk", Vec2(24 + i % 8, 9 + i / 8), true));

    int turns = 0;
    // Begins as true, the way they face when they come west towards the player. The half second
    // below lets them turn round before the counting starts.
    std::vector<bool> mirrored(crowd.size(), true);
    Wait(0.5);
    for (int frame = 0; frame < 20 * 60; ++frame, Frames(1)) {
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            // A change of side adds one, as the bool counts as 1.
            turns += mirrored[i] != crowd[i]->IsMirrored();
            mirrored[i] = crowd[i]->IsMirrored();
        }
    }
    // Allows fewer than four turns a head on average over 1200 frames.
    EXPECT_LT(turns, 40 * 4) << "they jitter";
    for (const Object* enemy : crowd) {
        EXPECT_LT(DistanceToPlayer(*enemy), 6);
        for (const Object* other : crowd)
            EXPECT_TRUE(other == enemy || Distance(enemy->Position(), other->Position()) > 0.6f);
    }
}

}  // namespace

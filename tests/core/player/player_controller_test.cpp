/*
 * Drives the player through short input scripts and checks how he moves, aims, picks targets and
 * kicks. A script holds an axis or a button until a later line changes it, so input carries over
 * from one script to the next within a test. Results are read from the physics body, from the
 * angles of his child objects and from the hits that the fixture collects.
 */
#include "core/player/player_controller.h"

#include <fmt/core.h>

#include "platform/graphics/sprite.h"
#include "platform/physics/body.h"
#include "support/arena_test.h"

namespace {

class Steering : public ArenaTest {
protected:
    static Object* Target() { return Player().Get<PlayerController>()->EnemyTarget(); }
    static bool IsMarkerShown() { return Player().Find<Sprite>("TargetMarker")->IsEnabled(); }

    /// The angle at which a part of a character is seen to point.
    static float Pointing(std::string_view part, Object& player = Player()) {
        const Object& object = *player.Find(part);
        return AngleOf(object.IsMirrored() ? -object.Forward() : object.Forward());
    }
};

TEST_F(Steering, ReachesFullSpeedAndStopsInAFifthOfASecond) {
    constexpr float kFullSpeed = 5.83f;
    Enter();
    const Body& body = *Player().Get<Body>();
    Play("axis Vertical -1\n wait 0.2");
    // The stick points down, so velocities are negative and the comparisons look reversed: below
    // about -4.96 after 0.2 seconds, and above about -0.87 once he has been stopping for as long.
    EXPECT_LT(body.Velocity().y, -0.85f * kFullSpeed);
    Wait(1);
    EXPECT_NEAR(body.Velocity().y, -kFullSpeed, 0.05f);
    Play("axis Vertical 0\n wait 0.2");
    EXPECT_GT(body.Velocity().y, -0.15f * kFullSpeed);
}

TEST_F(Steering, TheGunFollowsTheStickInBothFacingsAndStaysWhereItWasLeft) {
    Enter();
    for (const Vec2 stick : {Vec2{1, 1}, {-1, 0.5f}, {-0.2f, -1}, {1, -0.3f}, {-1, -1}}) {
        Play(fmt::format("axis HFire {}\n axis VFire {}\n wait 0.02", stick.x, stick.y));
        EXPECT_EQ(Player().IsMirrored(), stick.x < 0);
        // The aim has to be right almost at once. The gun is checked only after a longer wait and
        // with a wider tolerance, and by then the stick is released, which proves that the angle
        // is kept.
        EXPECT_NEAR(Pointing("AIM"), AngleOf(stick), 0.01f);
        Play("axis HFire 0\n axis VFire 0\n wait 0.1");
        EXPECT_NEAR(Pointing("Sprites/SlotGuns"), AngleOf(stick), 0.5f);
    }
    Play("axis HFire -0.005\n axis VFire 1\n wait 0.1");
    // The last real direction was (-1, -1), which is -135 degrees. A horizontal value of -0.005 is
    // too small to count, and the full vertical one beside it does not turn the aim either.
    EXPECT_NEAR(Pointing("AIM"), -135, 0.01f);
}

TEST_F(Steering, AMeleeWeaponStaysLevelWhileTheAimTurns) {
    StoreLoadout({"Knife", "null", "null"});
    Enter();
    Play("axis HFire 1\n axis VFire 1\n wait 0.1");
    EXPECT_NEAR(Pointing("AIM"), 45, 0.01f);
    EXPECT_NEAR(Pointing("Sprites/SlotGuns"), 0, 0.5f);
}

TEST_F(Steering, AStickMovedWhileHeLayDeadAimsAfterHisRevival) {
    Enter();
    // The axis is still held when he revives, so he must turn without any new input.
    Play("hurt Stan 1000\n axis HFire -1\n wait 0.5");
    EXPECT_FALSE(Player().IsMirrored());
    Play("send RestartLife 0\n wait 0.1");
    EXPECT_TRUE(Player().IsMirrored());
}

TEST_F(Steering, AutomaticAimTakesTheNearestEnemyInSightWhileItIsHeld) {
    Enter();
    EXPECT_EQ(Target(), nullptr);
    Play("button AShot1 down\n wait 0.2");
    EXPECT_EQ(Target(), &ObjectAt("InSight"));
    EXPECT_TRUE(Player().IsMirrored());
    EXPECT_LT(Distance(Player().Find("TargetMarker")->Position(), Target()->Position()), 0.01f);
    EXPECT_TRUE(IsMarkerShown());

    // This dummy is about 3.2 away and to the right, while the first enemy is to the left. Facing
    // left after the stick moves can therefore come only from the stick, not from the target.
    Object& nearer = AddDummy({1, -3});
    Wait(0.2);
    EXPECT_EQ(Target(), &nearer);
    Play("axis HFire -1\n wait 0.1");
    EXPECT_TRUE(Player().IsMirrored()) << "the stick comes first";

    Play("button AShot1 up\n wait 0.1");
    EXPECT_EQ(Target(), nullptr);
    EXPECT_FALSE(IsMarkerShown());
}

TEST_F(Steering, AnEnemyOutOfRangeIsNoTarget) {
    Enter();
    ObjectAt("InSight").SetPosition({-11, 0});
    Play("button AShot1 down\n wait 0.2");
    EXPECT_EQ(Target(), nullptr);
}

TEST_F(Steering, OnASharedScreenEachAimsWhereHeWalksUntilThereIsATarget) {
    Constants::IS_TWO_PLAYER = true;
    Enter();
    // At x = 40 she is far from the enemy that player one aims at, so she has no target and her
    // aim follows her walk: (-1, 1) is 135 degrees. Player one needs no button held to get his
    // target in this mode.
    Object& two = Place("Prefabs/Players/RosaTwo", {40, 0});
    Play("axis Horizontal2 -1\n axis Vertical2 1\n wait 1.2");
    EXPECT_NEAR(Pointing("AIM", two), 135, 0.01f);
    EXPECT_LT(two.Position().x, 36);
    EXPECT_EQ(Player().Position(), Vec2{});
    EXPECT_EQ(Target(), &ObjectAt("InSight"));
}

TEST_F(Steering, AKickHitsWhoeverStandsInFront) {
    // With all three slots empty, the shoot button kicks.
    StoreLoadout({"null", "null", "null"});
    Enter();
    AddDummy({-1.2f, 0});
    // He still faces right and the dummy stands on his left, so this kick must miss. Releasing the
    // button and waiting lets the next press start a new kick.
    Play("button Shoot down\n wait 0.35\n button Shoot up\n wait 0.5");
    EXPECT_TRUE(m_hits.empty());

    Play("axis HFire -1\n button Shoot down\n wait 0.35");
    ASSERT_EQ(m_hits.size(), 1);
    EXPECT_EQ(m_hits[0].Damage(), 12);
    EXPECT_EQ(m_hits[0].PierceArmor(), 6);
    EXPECT_EQ(m_hits[0].FromObject(), &Player());
}

}  // namespace

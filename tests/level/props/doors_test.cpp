/*
 * Drives the door of the furniture scene directly and through its two switches, and checks its
 * colliders, its sliding leaves, its hint and whether an enemy can pass. The fixture looks the
 * door up by path at each call, so its helpers go on working after the scene is loaded again. Zone
 * entries and exits counted from the event bus tell when a switch is on offer.
 */
#include "core/events.h"
#include "level/enemies/enemy_stat.h"
#include "level/flow/enemy_orders.h"
#include "level/props/door.h"
#include "level/props/furniture_test.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/resources/catalogue.h"
#include "platform/resources/template.h"
#include "platform/scene/pool.h"
#include "platform/services/settings.h"

namespace {

class Doors : public FurnitureTest {
protected:
    static Door& TheDoor() { return *ObjectAt("furniture/Door").Get<Door>(); }
    static Vec2 Leaf(int number) { return TheDoor().Owner().Find("Leaf_" + std::to_string(number))->LocalPosition(); }
    // Blocks and LetsThrough are not opposites: with one of the three parts out of step both
    // return false, so a half-switched door fails either check.
    static bool Blocks() {
        Object& door = TheDoor().Owner();
        return door.Find<BoxCollider>("Feet")->IsEnabled() && door.Find<NavObstacle>("Feet")->IsEnabled() &&
               door.Find<BoxCollider>("Shots")->IsEnabled();
    }
    static bool LetsThrough() {
        Object& door = TheDoor().Owner();
        return !door.Find<BoxCollider>("Feet")->IsEnabled() && !door.Find<NavObstacle>("Feet")->IsEnabled() &&
               !door.Find<BoxCollider>("Shots")->IsEnabled();
    }
};

constexpr Vec2 kAtSouthSwitch{17.5f, 11.3f};
constexpr Vec2 kAtNorthSwitch{24.8f, 17.7f};

TEST_F(Doors, StopEverythingAtOnceWhenShutAndSlideFromWhereverTheirLeavesAre) {
    Enter();
    Door& door = TheDoor();
    EXPECT_TRUE(door.IsClose());
    EXPECT_TRUE(Blocks());
    EXPECT_EQ(Leaf(1), Vec2(0, 0));

    door.SetClosed(false);
    // No frame has run since the call, so the three parts must switch within SetClosed, ahead of
    // the leaves.
    EXPECT_TRUE(LetsThrough());
    Wait(0.4);
    EXPECT_NEAR(Leaf(1).x, -0.61f, 0.05f);
    EXPECT_NEAR(Leaf(2).x, 0.61f, 0.05f);

    door.SetClosed(true);
    EXPECT_TRUE(Blocks());
    Wait(0.4);
    // The way back starts at -0.61 and is half done after 0.4 s, at -0.305, so it takes about 0.8
    // s and is over by 0.85 s.
    EXPECT_NEAR(Leaf(1).x, -0.305f, 0.05f) << "the way back takes the whole time again";
    Wait(0.45);
    EXPECT_EQ(Leaf(1), Vec2(0, 0));
    EXPECT_EQ(Leaf(2), Vec2(0, 0));
}

TEST_F(Doors, OpenAndShutFromTheSwitchOnEitherSide) {
    Enter();
    int entries = 0;
    const Subscription counting = events::PlEntry.Listen([&] { ++entries; });
    PressActivate();
    EXPECT_TRUE(TheDoor().IsClose()) << "opened from afar";

    MovePlayer(kAtSouthSwitch);
    Wait(0.1);
    EXPECT_EQ(entries, 1);
    PressActivate();
    EXPECT_FALSE(TheDoor().IsClose());
    PressActivate();
    EXPECT_TRUE(TheDoor().IsClose());

    MovePlayer(kAtNorthSwitch);
    Wait(0.1);
    EXPECT_EQ(entries, 2);
    PressActivate();
    EXPECT_FALSE(TheDoor().IsClose());
}

TEST_F(Doors, OfferTheirSwitchOnceToTwoPlayersAndTakeItAsTheFirstLeaves) {
    Constants::IS_TWO_PLAYER = true;
    Enter();
    PlayerStat& two = *PlayerStat::GetPlayerStat_TWO();
    int entries = 0;
    int exits = 0;
    const Subscription entering = events::PlEntry.Listen([&] { ++entries; });
    const Subscription leaving = events::PlExit.Listen([&] { ++exits; });
    MovePlayer(kAtSouthSwitch + Vec2(0.8f, 0), two);
    Wait(0.1);
    EXPECT_EQ(ObjectAt("SwitchSouth/Hint").Get<Animator>()->State(), "Hide") << "the hint is player one's";
    MovePlayer(kAtSouthSwitch);
    Wait(0.1);
    EXPECT_EQ(entries, 1);

    // Player one still stands at the switch, but the first departure withdraws the offer, and a
    // press does nothing until a new arrival.
    MovePlayer({8, 5}, two);
    Wait(0.1);
    EXPECT_EQ(exits, 1);
    PressActivate();
    EXPECT_TRUE(TheDoor().IsClose());

    MovePlayer(kAtSouthSwitch + Vec2(0.8f, 0), two);
    Wait(0.1);
    EXPECT_EQ(entries, 2);
    PressActivate();
    EXPECT_FALSE(TheDoor().IsClose());
    Constants::IS_TWO_PLAYER = false;
}

TEST_F(Doors, LetEnemiesThroughWhileOpenAndTurnThemBackWhileShut) {
    Enter();
    MovePlayer({20.5f, 8});
    // The walker starts north of the door at y = 14 and the player stands south of it, so the
    // straight way leads through the doorway.
    Object& walker = *Pool::Spawn(Catalogue::Find<Template>("Prefabs/Enemies/Walker"), {20.5f, 22});
    EnemyOrders{.m_is_attack_immediately = true}.Deploy(walker);
    Wait(10);
    EXPECT_GT(walker.Position().y, 17) << "it came through a shut door";

    TheDoor().SetClosed(false);
    EXPECT_TRUE(WaitUntil(15, [&] { return Distance(walker.Position(), Player().Owner().Position()) < 1.5f; }));
}

TEST_F(Doors, HintAtTheSwitchForPlayerOneUntilTheDoorHasBeenOpenedOnce) {
    Enter();
    const Animator& hint = *ObjectAt("SwitchSouth/Hint").Get<Animator>();
    EXPECT_EQ(hint.State(), "Hide");
    MovePlayer(kAtSouthSwitch);
    Wait(0.1);
    EXPECT_EQ(hint.State(), "Show");
    MovePlayer({8, 5});
    Wait(0.1);
    EXPECT_EQ(hint.State(), "Hide");

    // The door is opened by a direct call, so it is the opening and not the use of a switch that
    // ends the hint.
    TheDoor().SetClosed(false);
    Frames(1);
    EXPECT_EQ(Settings::GetInt("TutorDoorActivate"), 1);

    Enter();
    MovePlayer(kAtSouthSwitch);
    Wait(0.5);
    // The scene was loaded anew, so the animator is looked up again instead of using the earlier
    // reference.
    EXPECT_EQ(ObjectAt("SwitchSouth/Hint").Get<Animator>()->State(), "Hide") << "it came back in a later run";
}

}  // namespace

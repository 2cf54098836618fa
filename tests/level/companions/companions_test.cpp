/*
 * Tests the friendly figures: a companion who fights, follows and can be killed, and a clerk who
 * offers a button. What they say is counted through the Monolog event. The player is moved by
 * setting his position, and waits give the figures time to notice him.
 */
#include "core/monolog_param.h"
#include "level/companions/nps_stats.h"
#include "platform/input/virtual_input.h"
#include "support/two_rooms_test.h"

namespace {

using Friends = TwoRoomsTest;

TEST_F(Friends, TheCompanionFightsWhereHeWaitsAndFollowsOnceMet) {
    Enter();
    const int& lines = Count(events::Monolog);
    const Object& bro = *Place("Prefabs/Friends/Companion", {30, 6}).Find("Bro");
    const Object& walker = Spawn("Walker", {35, 6});
    EXPECT_TRUE(WaitUntil(8, [&] { return !walker.IsActive(); }));
    // He has shot the walker from where he stood and has not gone out to meet it.
    EXPECT_LT(Distance(bro.Position(), {30, 6}), 1);

    Player().Owner().SetPosition({28, 6});
    Wait(0.5);
    EXPECT_EQ(lines, 1);
    Player().Owner().SetPosition({8, 4});
    EXPECT_TRUE(WaitUntil(10, [&] { return DistanceToPlayer(bro) <= 2.5f; }));

    // Shut out once, he still comes when the player is back on his side of the door.
    Level().Find("Door")->SetActive(true);
    Player().Owner().SetPosition({28, 6});
    Wait(5);
    Player().Owner().SetPosition({4, 16});
    EXPECT_TRUE(WaitUntil(10, [&] { return DistanceToPlayer(bro) <= 2.5f; }));

    events::NextLevel.Broadcast();
    EXPECT_EQ(lines, 2);
}

TEST_F(Friends, TheCompanionIsHurtByEnemyShotsOnlyAndSaysNothingOnceDead) {
    Enter();
    const Object& bro = *Place("Prefabs/Friends/Companion", {8, 8}).Find("Bro");
    const StatValue& health = bro.Get<NPS_Stats>()->m_health;
    // The side named in a blow is the one it is meant to hurt, so ENEMY here is a shot at enemies
    // and must leave him at full health. The soldier below then fires a real one at him.
    Hurt(bro, {.m_damage = 50, .m_object_damage = Constants::ObjectDamage::ENEMY});
    EXPECT_EQ(health.CurrValue(), health.Value());
    Spawn("Soldier", {5, 8}, true);
    EXPECT_TRUE(WaitUntil(3, [&] { return health.CurrValue() < health.Value(); }));

    const int& kills = Count(events::KILL);
    const int& lines = Count(events::Monolog);
    Kill(bro);
    // A living companion who has been met has a line for this event; a dead one must add none.
    events::NextLevel.Broadcast();
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(lines, 0);
}

TEST_F(Friends, TheRateUsClerkSpeaksAtMostEveryFiveSecondsAndOffersTheButton) {
    Enter();
    Place("Prefabs/Friends/RateUs", {6, 8});
    const int& lines = Count(events::Monolog);
    const int& offers = Count(events::PlEntry);
    const int& panels = Count(events::RateUsShow);
    // The clerk stands at x = 6, so 7 is beside him and 12 is out of his reach. The button is
    // pressed at both places, but only the presses beside him may open the panel.
    const auto stay_and_press = [&](float x, double seconds) {
        Player().Owner().SetPosition({x, 8});
        Wait(seconds);
        VirtualInput::Press("Activate");
        VirtualInput::Release("Activate");
        Frames(2);
    };
    stay_and_press(7, 1);
    stay_and_press(12, 1);
    stay_and_press(7, 1);
    EXPECT_EQ(lines, 1);
    // The second visit came about 2 s after the first line and stayed silent. These 2 s bring the
    // third to a little over 5 s, so he speaks again. The offer and the panel know no such pause,
    // hence three of each.
    stay_and_press(12, 2);
    stay_and_press(7, 1);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(offers, 3);
    EXPECT_EQ(panels, 3);
}

}  // namespace

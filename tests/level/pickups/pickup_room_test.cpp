/*
 * Walks the player through the pickups scene from a script and checks what it leaves behind: the
 * pickups inactive, the events counted and the buffs running.
 */
#include "core/events.h"
#include "core/player/player_stat.h"
#include "level/buffs/buff.h"
#include "level/buffs/buff_manager.h"
#include "support/journey_test.h"

namespace {

using PickupRoom = JourneyTest;

// The room has one of every pickup in a row east of Stan: walking through takes them all.
TEST_F(PickupRoom, WalkingThroughTakesEveryPickupAndItsBuffs) {
    int texts = 0;
    // The listeners are attached before the script runs, since a counter misses whatever is sent
    // earlier.
    const Subscription gold = events::TxGL.Listen([&](Vec2, std::string_view) { ++texts; });
    const Subscription green = events::TxG.Listen([&](Vec2, std::string_view) { ++texts; });
    int gauges = 0;
    const Subscription energy = events::SuperWeaponFull.Listen([&] { ++gauges; });
    Play("scene pickups\nwait 1.5\ntap PanelBoost/Panel/ButtonPlay\nwait 0.5");
    Play("axis Horizontal 1\nwait 3.2\naxis Horizontal 0");

    for (const char* taken : {"AmmoBox", "HealthPack", "EnergyBlock", "BuffArmour", "BuffDamage", "BuffSpeed",
                              "BuffMoney", "BuffHealing"}) {
        EXPECT_FALSE(IsActiveAt(taken)) << taken;
    }
    EXPECT_EQ(gauges, 1);
    EXPECT_GE(texts, 2);
    std::vector<std::string> running;
    for (const Buff* buff : PlayerStat::GetPlayerStat_ONE()->Owner().Get<BuffManager>()->Buffs()) {
        running.push_back(buff->Name());
    }
    // Comparing whole vectors also pins the order and the number: a buff listed twice or out of
    // turn fails.
    EXPECT_EQ(running, (std::vector<std::string>{"Armour", "Damage", "Speed", "Money2x", "Healing"}));
}

}  // namespace

/*
 * Drives the coin and kill counters by broadcasting change events, then reads the text they show.
 * Loading another scene ends the level, and the stored settings are checked after it, because the
 * wallet is written then and not with each coin. Stored values have to be set before the counters
 * are made, as they are taken up at the start. The multipliers are static and outlive a scene.
 */
#include <climits>

#include "core/events.h"
#include "platform/services/settings.h"
#include "platform/widgets/text.h"
#include "support/engine_test.h"
#include "ui/hud/manager_money.h"

namespace {

class Counters : public EngineTest {
protected:
    // Both multipliers are static, so values of 2 and 5 left here would make a later test count
    // its coins tenfold.
    ~Counters() override { ManagerMoney::MONEY_2X = ManagerMoney::MONEY_5X = 1; }

    /// The level's coins and kills, on a canvas of their own.
    Object& MakeCounters() {
        Object& canvas = Make(R"(
components: { Canvas: {} }
children:
  Money: { base: Prefabs/Hud/Money }
  Kills: { base: Prefabs/Hud/Kills })");
        Frames(1);
        return canvas;
    }

    static std::string Shown(Object& counters, std::string_view path) { return counters.Require<Text>(path).GetText(); }
};

TEST_F(Counters, CoinsCountByBothMultipliersFromTheStoredWalletAndAreStoredWhenTheLevelEnds) {
    Settings::SetInt("MONEY", 100);
    // A counter has to put this back to 5 as it starts; the 1 is set first so that the check below
    // can tell.
    ManagerMoney::MONEY_5X = 1;  // as a money buff that ended leaves it
    Object& counters = MakeCounters();
    EXPECT_EQ(ManagerMoney::MONEY_5X, 5);
    EXPECT_EQ(Shown(counters, "Money/Panel/TextMoney"), "100");

    ManagerMoney::MONEY_2X = 2;
    // 3 coins times 2 times 5 make 30, so 100 becomes 130 on screen while the stored wallet stays
    // at 100.
    events::CHMONEY.Broadcast(3);
    EXPECT_EQ(Shown(counters, "Money/Panel/TextMoney"), "130");
    EXPECT_EQ(Settings::GetInt("MONEY"), 100);

    LoadScene("arena");
    EXPECT_EQ(Settings::GetInt("MONEY"), 130);
    EXPECT_EQ(ManagerMoney::GetManagerMoney(), nullptr);
}

TEST_F(Counters, NeitherCountGoesBelowNothingOrPastTheLargestNumber) {
    Settings::SetInt("MONEY", INT_MAX - 10);
    Settings::SetInt("KILL_ALL", INT_MAX - 1);
    Object& counters = MakeCounters();

    // The wallet is only 10 short of INT_MAX and the amount is multiplied as well, so plain int
    // arithmetic would overflow.
    events::CHMONEY.Broadcast(INT_MAX);
    events::KILL.Broadcast(INT_MAX);
    events::KILL.Broadcast(1);
    EXPECT_EQ(Shown(counters, "Money/Panel/TextMoney"), std::to_string(INT_MAX));
    EXPECT_EQ(Shown(counters, "Kills/Panel/TextKill"), std::to_string(INT_MAX));

    events::CHMONEY.Broadcast(INT_MIN);
    events::KILL.Broadcast(INT_MIN);
    EXPECT_EQ(Shown(counters, "Money/Panel/TextMoney"), "0");
    EXPECT_EQ(Shown(counters, "Kills/Panel/TextKill"), "0");

    LoadScene("arena");
    EXPECT_EQ(Settings::GetInt("MONEY"), 0);
    // The lifetime count stopped at INT_MAX before INT_MIN was added: 2147483647 - 2147483648 =
    // -1.
    EXPECT_EQ(Settings::GetInt("KILL_ALL"), -1);  // the lifetime count has no floor
}

TEST_F(Counters, KillsOfTheLevelStartAtNothingAndAddToThoseOfEveryLevel) {
    Settings::SetInt("KILL_ALL", 40);
    Object& counters = MakeCounters();
    EXPECT_EQ(Shown(counters, "Kills/Panel/TextKill"), "0");
    for (int i = 0; i < 3; ++i) events::KILL.Broadcast(1);
    EXPECT_EQ(Shown(counters, "Kills/Panel/TextKill"), "3");

    LoadScene("arena");
    EXPECT_EQ(Settings::GetInt("KILL_ALL"), 43);
}

TEST_F(Counters, TheFrameRateSettlesAtTheRateThatTheGameRuns) {
    Object& counter =
        Make("components: { Canvas: {} }\nchildren: { Fps: { components: { Text: {}, FPS_Script: {} } } }");
    Wait(3);
    EXPECT_EQ(Shown(counter, "Fps"), "60");
}

}  // namespace

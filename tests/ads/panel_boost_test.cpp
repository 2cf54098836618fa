/*
 * Taps both boosts of the mission panel and compares the buffs that player one then carries. A
 * tapped button must go dead without taking the other with it.
 */
#include "core/player/player_stat.h"
#include "level/buffs/buff.h"
#include "level/buffs/buff_manager.h"
#include "support/journey_test.h"

namespace {

using MissionPanel = JourneyTest;

// Names come in the manager's order and with repeats, so the comparisons also catch a boost
// granted twice.
std::vector<std::string> BuffsOfPlayerOne() {
    std::vector<std::string> names;
    for (const Buff* buff : PlayerStat::GetPlayerStat_ONE()->Owner().Get<BuffManager>()->Buffs()) {
        names.push_back(buff->Name());
    }
    return names;
}

TEST_F(MissionPanel, EachBoostIsGrantedOnceWhileTheOtherStaysOnOffer) {
    LoadScene("level_1");
    // The button can be pressed before the panel has come to rest, hence the further wait.
    ASSERT_TRUE(m_driver.Until(5, [] { return IsInteractableAt("PanelBoost/Panel/ButtonBoostMoney"); }));
    m_driver.Wait(2);  // till it has slid in

    Tap("PanelBoost/Panel/ButtonBoostMoney");
    EXPECT_EQ(BuffsOfPlayerOne(), std::vector<std::string>{"Money2x"});
    EXPECT_FALSE(IsInteractableAt("PanelBoost/Panel/ButtonBoostMoney"));
    EXPECT_TRUE(IsInteractableAt("PanelBoost/Panel/ButtonBoostDamage"));

    Tap("PanelBoost/Panel/ButtonBoostDamage");
    m_driver.Wait(2);
    EXPECT_EQ(BuffsOfPlayerOne(), (std::vector<std::string>{"Money2x", "Damage"}));
    EXPECT_FALSE(IsInteractableAt("PanelBoost/Panel/ButtonBoostMoney"));
    EXPECT_FALSE(IsInteractableAt("PanelBoost/Panel/ButtonBoostDamage"));
}

}  // namespace

#include "core/constants.h"
#include "core/events.h"
#include "drive/bot.h"
#include "platform/services/settings.h"
#include "support/journey_test.h"

namespace {

using CampaignJourney = JourneyTest;

// Half of the containment block shrugs off lead and the other half acid, so the never upgraded loadout only gets
// through by changing guns; the coins then go on something in the shop before the next level.
TEST_F(CampaignJourney, TheStartingLoadoutWinsTheArmouredLaboratoryAndTheCoinsAreSpentOnTheWayOn) {
    Settings::SetInt("progress_level", 6);
    int changes = 0, supers = 0;
    const Subscription changed = events::NextWeapons.Listen([&](Constants::TypePlayer) { ++changes; });
    const Subscription fired = events::SuperWeaponActivate.Listen([&](Constants::TypePlayer, int) { ++supers; });
    LoadScene("level_6");
    PlayAsBot(m_driver, 400);
    EXPECT_GT(changes, 0) << "by the HUD's button";
    EXPECT_GT(supers, 0);
    ASSERT_EQ(World::SceneName(), "SelectCharacter");
    EXPECT_EQ(Settings::GetInt("progress_level"), 7);
    const int earned = Settings::GetInt("MONEY");
    EXPECT_GT(earned, 2000);

    PlayAsBot(m_driver, 120);
    EXPECT_EQ(World::SceneName(), "level_7");
    EXPECT_LT(Settings::GetInt("MONEY"), earned);
}

TEST_F(CampaignJourney, TwoPlayersOnOneScreenWinTheFirstLevelTogether) {
    Constants::IS_TWO_PLAYER = true;
    LoadScene("level_1");
    PlayAsBot(m_driver, 300);
    Constants::IS_TWO_PLAYER = false;
    EXPECT_EQ(World::SceneName(), "SelectCharacter");
    EXPECT_EQ(Settings::GetInt("progress_level"), 2);
}

}  // namespace

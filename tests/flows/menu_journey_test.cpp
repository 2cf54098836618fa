#include "core/constants.h"
#include "platform/services/settings.h"
#include "support/journey_test.h"
#include "ui/next_load_scene.h"

namespace {

/// A new player's first minutes, from the studio's logo to the shop, and the way back from the end of the campaign.
class MenuJourney : public JourneyTest {
protected:
    /// Taps once the slides and fades that the last tap began are over.
    void TapWhenStill(std::string_view path) {
        Wait(1.1);
        Tap(path);
    }
};

TEST_F(MenuJourney, FromTheLogoThroughTheComicIntoTheShopAndBack) {
    LoadScene("Logo");
    ASSERT_TRUE(UntilScene(2.5, "menu"));
    ASSERT_TRUE(UntilActive(1.5, "PanelGDPR/Panel"));
    TapWhenStill("PanelGDPR/Panel/ButtonNo");
    TapWhenStill("ButtonSelectLevel");
    TapWhenStill("ButtonPlayer_1");
    EXPECT_FALSE(Constants::IS_TWO_PLAYER);
    ASSERT_TRUE(UntilActive(1, "PanelSelectLevel/World_1"));
    EXPECT_FALSE(IsActiveAt("World_1/PanelLevelButtons/Level_2"));
    TapWhenStill("Level_1");
    ASSERT_TRUE(UntilScene(1.5, "Comics_1"));

    Wait(2.2);
    for (int step = 1; step <= 10; ++step) Tap("ButtonNext");
    ASSERT_TRUE(UntilScene(1.5, "SelectCharacter"));
    EXPECT_EQ(NextLoadScene::Instance()->NextScene(), "level_1");
    EXPECT_EQ(Settings::FindInt("result_gdpr_sdk"), 1);

    TapWhenStill("ButtonToMenu");
    ASSERT_TRUE(UntilScene(1.5, "menu"));
    Wait(1.5);
    EXPECT_TRUE(IsActiveAt("PanelMainMenu/Panel"));
    EXPECT_FALSE(IsActiveAt("PanelGDPR/Panel")) << "answered once is enough";
}

TEST_F(MenuJourney, TheEndOfTheCampaignLeadsBackToTheLogoAndTheMenuAsksNoMore) {
    Settings::SetInt("result_gdpr", 1);
    LoadScene("Congratulation");
    TapWhenStill("ButtonToLogo");
    ASSERT_TRUE(UntilScene(1.5, "Logo"));
    ASSERT_TRUE(UntilScene(2.5, "menu"));
    Wait(1.5);
    EXPECT_TRUE(IsActiveAt("PanelMainMenu/Panel"));
    EXPECT_FALSE(IsActiveAt("PanelGDPR/Panel"));
}

}  // namespace

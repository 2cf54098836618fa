/*
 * Walks through the steps of the shop with the next and back buttons, for one player and for two,
 * and out at either end: on to the level or back to the menu. IS_TWO_PLAYER decides whether player
 * two's step comes after the weapons, and NextLoadScene holds the scene to go to. The last test
 * follows the coin display through a rewarded video.
 */
#include <gmock/gmock.h>

#include "core/constants.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "ui/next_load_scene.h"
#include "ui/shop/shop_test.h"

namespace {

using ShopSteps = ShopTest;

constexpr char kCharacters[] = "PanelShopPlayer_1/Panel";
constexpr char kWeapons[] = "PanelShopWeaponsPlayer_1/Panel";
constexpr char kPlayerTwo[] = "PanelSelectPlayer_2/Panel";

/// The step that is on the screen; empty while none or two are.
std::string Step() {
    std::string shown;
    // Two active steps give their paths run together, which equals no single path, so a comparison
    // with one step fails then too.
    for (const char* step : {kCharacters, kWeapons, kPlayerTwo}) {
        if (IsActiveAt(step)) shown += step;
    }
    return shown;
}

TEST_F(ShopSteps, NextAndBackWalkTheStepsOfOneOrTwoPlayers) {
    struct Case {
        bool two_players;
        std::vector<std::string> forwards;
    };
    for (const Case& c : {Case{false, {kCharacters, kWeapons}}, Case{true, {kCharacters, kWeapons, kPlayerTwo}}}) {
        Constants::IS_TWO_PLAYER = c.two_players;
        NextLoadScene::Instance()->SetNextScene("level_1");
        // Stands for arriving from a frozen game: the shop has to set the scale back to 1 itself.
        Time::SetScale(0);
        Enter();
        EXPECT_EQ(Time::Scale(), 1);
        for (std::size_t step = 1; step < c.forwards.size(); ++step) {
            Next();
            EXPECT_EQ(Step(), c.forwards[step]);
        }
        // Starts on the last step and compares with the one before. For two players that is the
        // weapons, then the characters; the loop ends before step - 1 could wrap below zero.
        for (std::size_t step = c.forwards.size() - 1; step > 0; --step) {
            Previous();
            EXPECT_EQ(Step(), c.forwards[step - 1]);
        }
        // Goes forwards again to the last step, from where one more press leaves for the level.
        for (std::size_t step = 1; step < c.forwards.size(); ++step) Next();
        Next();
        EXPECT_TRUE(UntilScene(1.1, "level_1")) << "two players: " << c.two_players;
        EXPECT_EQ(NextLoadScene::Instance()->NextScene(), "level_1");
    }
}

TEST_F(ShopSteps, APressWhileTheStepsSlideChangesNothing) {
    Enter();
    // The first tap starts the slide. Were the others heeded, the shop would end on another step
    // than the weapons.
    Tap("Canvas/ButtonNext");
    Tap("Canvas/ButtonNext");
    Tap("Canvas/ButtonToMenu");
    Wait(0.6);
    EXPECT_EQ(Step(), kWeapons);
    EXPECT_EQ(NextLoadScene::Instance()->NextScene(), "level_1");
}

TEST_F(ShopSteps, BackFromTheFirstStepLeavesForTheMenu) {
    Enter();
    Previous();
    Wait(1);
    EXPECT_EQ(NextLoadScene::Instance()->NextScene(), "menu");
    // Until the menu is part of the game, its absence is what the load reports.
    if (World::SceneName() != "menu") {
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"menu\"")));
    }
}

TEST_F(ShopSteps, TheCoinsShowTheWalletAndTheVideoRewardAtOnce) {
    // Plus the reward of 200 this makes 2,000,000,201, which still fits an int. A float could not
    // hold the last digits, so any detour through one would show.
    Settings::SetInt("MONEY", 2'000'000'001);
    Enter();
    EXPECT_EQ(TextAt("Canvas/PanelMoney/TextCurrMoney"), "2000000001");
    Tap("Canvas/PanelMoney/ButtonAddMoney");
    ASSERT_TRUE(WaitUntil(3, [] { return IsInteractableAt("PanelAdMoney/ButtonAdMoney"); }));
    Tap("PanelAdMoney/ButtonAdMoney");
    Wait(0.5);
    Tap("PanelAD200Money/Panel/ButtonAd");
    ASSERT_TRUE(WaitUntil(10, [] { return Money() == 2'000'000'201; }));
    EXPECT_EQ(TextAt("Canvas/PanelMoney/TextCurrMoney"), "2000000201");
}

}  // namespace

/*
 * Uses the chest and then the safe through the HUD's action button and checks the panels, the
 * stored weapon flag and the wallet text that follow. The steps share one scene and build on each
 * other, so a wait that runs out ends the test.
 */
#include "core/items/weapon_item.h"
#include "level/props/furniture_test.h"
#include "platform/services/settings.h"
#include "ui/hud/manager_money.h"

namespace {

using FurnitureJourney = FurnitureTest;

constexpr Vec2 kAtChest{4.5f, 9.2f};
constexpr Vec2 kAtSafe{11.5f, 9.2f};
constexpr std::string_view kActionButton = "PanelPlayerOne/ButtonActivate";

// A player walks up to the chest and the safe and works them with the HUD's own buttons, as a thumb would.
TEST_F(FurnitureJourney, TheActionButtonOpensTheChestAndTheSafePaysAfterItsVideo) {
    Enter();
    EXPECT_FALSE(IsInteractableAt(kActionButton) && IsActiveAt(kActionButton)) << "nothing to use yet";

    MovePlayer(kAtChest);
    ASSERT_TRUE(WaitUntil(2, [] { return IsActiveAt(kActionButton) && IsInteractableAt(kActionButton); }));
    Tap(kActionButton);
    ASSERT_TRUE(UntilActive(2, "PanelWeaponTakeOk/Panel"));
    Wait(1);
    Tap("PanelWeaponTakeOk/Panel/ButtonPlay");
    ASSERT_TRUE(UntilActive(2, "PanelWeaponTakeOk/Panel", false));
    // The fallback is 1, so a key that was never stored fails here too.
    EXPECT_EQ(Settings::GetInt("Bloodhoundhide", 1), 0);

    MovePlayer(kAtSafe);
    ASSERT_TRUE(WaitUntil(2, [] { return IsActiveAt(kActionButton) && IsInteractableAt(kActionButton); }));
    Tap(kActionButton);
    ASSERT_TRUE(UntilActive(2, "PanelSafeMoney/Panel"));
    const int offer = std::stoi(TextAt("PanelSafeMoney/Panel/TextMoney"));
    Wait(1);
    Tap("PanelSafeMoney/Panel/ButtonAD");
    Wait(1);
    Tap("PanelWatchAd/Panel/ButtonAd");
    // Compared with the whole wallet, not with a gain, so the wallet has to start at 0.
    ASSERT_TRUE(WaitUntil(10, [&] { return TextAt("Money/Panel/TextMoney") == std::to_string(offer); }))
        << "the video paid nothing";
    Wait(1);
    EXPECT_FALSE(IsActiveAt(kActionButton) && IsInteractableAt(kActionButton)) << "a paid safe offers more";
    // The factor is static, so a changed value would last into later tests.
    ManagerMoney::MONEY_5X = 1;
}

}  // namespace

/*
 * Drives the character step of the shop through taps and checks the texts, the buttons and the
 * stored settings. Each test stores its starting state before Enter, since the scene is loaded
 * with whatever is there. Purchases go through a shared dialog, and several tests tap its button
 * twice to prove that one sale is made. Most expected prices come from BodyItem rather than from
 * fixed numbers.
 */
#include <fmt/core.h>

#include "core/items/body_item.h"
#include "ui/shop/shop_test.h"

namespace {

std::string At(std::string_view path) { return fmt::format("PanelShopPlayer_1/Panel/{}", path); }

class CharacterShop : public ShopTest {
protected:
    // Steps with the next arrow until the name shows. The result must be asserted, as the checks
    // after it read whichever character is on view.
    [[nodiscard]] testing::AssertionResult ShowCharacter(std::string_view name) {
        return Show(name, At("ImageBgName/TextName"), At("ButtonCharacterNext"));
    }
};

TEST_F(CharacterShop, AFreshInstallOpensOnStanAndShowsThePriceOfTheOthers) {
    Enter();
    EXPECT_EQ(TextAt(At("ImageBgName/TextName")), "STAN");
    EXPECT_EQ(TextAt(At("ButtonSelectCharacter/Text")), "Selected");
    EXPECT_FALSE(IsActiveAt(At("ButtonBuyCharacterGold")));
    EXPECT_TRUE(IsInteractableAt(At("PanelStats/ButtonAddHealth")));
    const BodyItem& stan = *BodyItem::Find("STAN");
    EXPECT_EQ(TextAt(At("PanelStats/ButtonAddHealth/Price")), fmt::format("{}", stan.PriceLevelHealth()));
    EXPECT_EQ(TextAt(At("PanelStats/TextHealth")), fmt::format("{}", stan.Health()));
    EXPECT_EQ(TextAt(At("PanelStats/TextSpeed")), "3.5");
    EXPECT_EQ(TextAt(At("PanelStats/TextArmor")), "") << "no armour at all shows nothing";

    ASSERT_TRUE(ShowCharacter("ROSA"));
    EXPECT_TRUE(IsActiveAt(At("ButtonBuyCharacterGold")));
    EXPECT_TRUE(IsActiveAt(At("ImageBgIcon/ImageLock")));
    EXPECT_EQ(TextAt(At("ButtonBuyCharacterGold/TextGold")), fmt::format("{}", BodyItem::Find("ROSA")->Cost()));
    // Stats of a character who is not owned cannot be raised: the buttons are dead and their
    // prices hidden.
    for (const char* add : {"ButtonAddHealth", "ButtonAddArmor", "ButtonAddSpeed"}) {
        EXPECT_FALSE(IsInteractableAt(At(fmt::format("PanelStats/{}", add)))) << add;
        EXPECT_FALSE(IsActiveAt(At(fmt::format("PanelStats/{}/Price", add)))) << add;
    }
}

TEST_F(CharacterShop, ABoughtCharacterIsPaidForOnceAndChosenOnlyWhenSelected) {
    const int price = BodyItem::Find("ROSA")->Cost();
    // Leaves exactly 500 after one sale, so a second charge would show in the balance.
    Settings::SetInt("MONEY", price + 500);
    Enter();
    ASSERT_TRUE(ShowCharacter("ROSA"));
    Tap(At("ButtonBuyCharacterGold"));
    Wait(0.4);
    EXPECT_EQ(TextAt("PanelBuyDialog/Panel/TextCost"), fmt::format("{}", price));
    // A hasty second tap lands on the dialog while it leaves.
    Tap("PanelBuyDialog/Panel/ButtonBuy");
    Tap("PanelBuyDialog/Panel/ButtonBuy");
    Wait(0.6);
    EXPECT_EQ(Money(), 500);
    EXPECT_EQ(TextAt("Canvas/PanelMoney/TextCurrMoney"), "500");
    // A stored 0 means owned. The fallback of 1 makes the check fail if the key was never written.
    EXPECT_EQ(Settings::GetInt("ROSAisbuy", 1), 0);
    EXPECT_EQ(TextAt(At("ButtonSelectCharacter/Text")), "Select");
    EXPECT_FALSE(IsActiveAt(At("ImageBgIcon/ImageLock")));
    // Buying must not choose the character as well, so the key is still absent here and appears
    // after the tap on select.
    EXPECT_EQ(Settings::FindString("CHARACTER_SELECTED"), std::nullopt);

    Tap(At("ButtonSelectCharacter"));
    EXPECT_EQ(Settings::GetString("CHARACTER_SELECTED"), "ROSA");
    EXPECT_EQ(TextAt(At("ButtonSelectCharacter/Text")), "Selected");
}

TEST_F(CharacterShop, AnUpgradeIsSoldUpToTheSeventhLevelAndNoFurther) {
    // One level below the top, so the first tap on the dialog sells the seventh and the second
    // must sell nothing.
    Settings::SetInt("STANbuyhealth", 6);
    Settings::SetInt("MONEY", 1'000'000);
    Enter();
    // Taken before the sale, while the stored level is still 6, because that is the price to be
    // charged.
    const int price = BodyItem::Find("STAN")->PriceLevelHealth();
    Tap(At("PanelStats/ButtonAddHealth"));
    Wait(0.4);
    Tap("PanelBuyDialog/Panel/ButtonBuy");
    Tap("PanelBuyDialog/Panel/ButtonBuy");
    Wait(0.6);
    EXPECT_EQ(Settings::GetInt("STANbuyhealth"), 7);
    EXPECT_EQ(Money(), 1'000'000 - price);
    EXPECT_FALSE(IsInteractableAt(At("PanelStats/ButtonAddHealth")));
    EXPECT_FALSE(IsActiveAt(At("PanelStats/ButtonAddHealth/Price")));
    EXPECT_FLOAT_EQ(FillOf(At("PanelStats/ImageBarHealth/Bar")), 1);
    // The limit holds for each stat by itself: full health leaves armour for sale.
    EXPECT_TRUE(IsInteractableAt(At("PanelStats/ButtonAddArmor")));
}

TEST_F(CharacterShop, ADialogThatTheWalletCannotCoverSellsNothing) {
    Settings::SetInt("MONEY", 10);
    Enter();
    Tap(At("PanelStats/ButtonAddSpeed"));
    Wait(0.4);
    // The dialog opens even without enough money, but its buy button is dead, so going back is the
    // way out.
    EXPECT_FALSE(IsInteractableAt("PanelBuyDialog/Panel/ButtonBuy"));
    Tap("PanelBuyDialog/Panel/ButtonBack");
    Wait(0.6);
    EXPECT_FALSE(IsActiveAt("PanelBuyDialog/Panel"));
    EXPECT_EQ(Money(), 10);
    // FindInt tells an absent key from a stored 0: the refused sale has written nothing at all.
    EXPECT_EQ(Settings::FindInt("STANbuyspeed"), std::nullopt);
}

TEST_F(CharacterShop, WildStoredValuesAreOnlyKeysAndLevelsWithinRange) {
    // A name shaped like a path to another item must match no character. The shop still shows
    // somebody from its list, but nobody as selected.
    Settings::SetString("CHARACTER_SELECTED", "../Weapons/Knife");
    Settings::SetInt("STANbuyhealth", 2'000'000'000);
    Settings::SetInt("STANbuyarmor", -5);
    Settings::SetInt("MONEY", -100);
    Enter();
    EXPECT_FALSE(TextAt(At("ImageBgName/TextName")).empty());
    EXPECT_EQ(TextAt(At("ButtonSelectCharacter/Text")), "Select") << "nobody listed is the chosen one";
    ASSERT_TRUE(ShowCharacter("STAN"));
    // Levels outside the range are drawn at its ends: 2,000,000,000 fills the bar to 1 and -5
    // leaves it at 0.
    EXPECT_FLOAT_EQ(FillOf(At("PanelStats/ImageBarHealth/Bar")), 1);
    EXPECT_FLOAT_EQ(FillOf(At("PanelStats/ImageBarArmor/Bar")), 0);
    EXPECT_FALSE(IsInteractableAt(At("PanelStats/ButtonAddHealth")));

    Tap(At("PanelStats/ButtonAddArmor"));
    Wait(0.4);
    EXPECT_FALSE(IsInteractableAt("PanelBuyDialog/Panel/ButtonBuy"));
    // A negative balance buys nothing and is left as it was stored, not raised to 0.
    EXPECT_EQ(Money(), -100);
}

}  // namespace

/*
 * Checks the step where player two picks his character and weapons and buys ammunition. His
 * choices and cartridges are stored under keys of his own, while ownership, weapon levels and
 * money are shared with player one. The tests therefore look at both players' keys after a
 * purchase or a choice.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/constants.h"
#include "core/items/weapon_item.h"
#include "ui/shop/shop_test.h"

namespace {

std::string At(std::string_view path) { return fmt::format("PanelSelectPlayer_2/Panel/{}", path); }

class PlayerTwo : public ShopTest {
protected:
    // The flag has to be set before the scene loads, and two presses then pass player one's
    // characters and weapons.
    void EnterPlayerTwo() {
        Constants::IS_TWO_PLAYER = true;
        Enter();
        Next();
        Next();
    }

    /// Every name that the arrow steps through, once round.
    std::vector<std::string> Names(std::string_view name, std::string_view arrow) {
        std::vector<std::string> names{TextAt(name)};
        // Taps before it compares, and stops when the first name comes round again. STAN, ROSA,
        // STAN gives two names and leaves STAN on view. The limit of 30 ends the loop if the first
        // name never returns.
        for (Tap(arrow); TextAt(name) != names.front() && names.size() < 30; Tap(arrow)) {
            names.push_back(TextAt(name));
        }
        return names;
    }
};

TEST_F(PlayerTwo, ChoosesOnlyAmongWhatIsOwned) {
    // A stored 0 marks ROSA and the Bulldog as owned. STAN, Ps_7, MIP350 and the Knife are on
    // offer without such a key.
    Settings::SetInt("ROSAisbuy", 0);
    Settings::SetInt("Bulldogisbuy", 0);
    Settings::SetInt("Knifelevel", 4);
    EnterPlayerTwo();
    EXPECT_THAT(Names(At("ImageBgNameCharacter/TextName"), At("ButtonCharacterNext")),
                testing::UnorderedElementsAre("STAN", "ROSA"));
    EXPECT_THAT(Names(At("ImageBgNameWeapons/TextName"), At("ButtonWeaponNext")),
                testing::UnorderedElementsAre("Ps_7", "MIP350", "Knife", "Bulldog"));

    ASSERT_TRUE(Show("ROSA", At("ImageBgNameCharacter/TextName"), At("ButtonCharacterNext")));
    Tap(At("ButtonSelectCharacter"));
    EXPECT_EQ(Settings::GetString("CHARACTER_SELECTED_2"), "ROSA");
    EXPECT_EQ(Settings::FindString("CHARACTER_SELECTED"), std::nullopt);

    ASSERT_TRUE(Show("Knife", At("ImageBgNameWeapons/TextName"), At("ButtonWeaponNext")));
    EXPECT_EQ(TextAt(At("PanelStatsWeapon/TextLevel")), "Lv. 4");
    Tap(At("ButtonSelectWeapons"));
    Wait(0.4);
    // Buttons count from 1 and keys from 0, so ButtonSlot_2 fills slot1.
    Tap("PanelSelectWeapon/Panel/ButtonSlot_2");
    EXPECT_EQ(Settings::GetString("pl_2weapon_name_slot1"), "Knife");
    EXPECT_EQ(Settings::FindString("pl_1weapon_name_slot1"), std::nullopt);
}

TEST_F(PlayerTwo, BuysCartridgesForHisOwnPouch) {
    const WeaponItem& pistol = *WeaponItem::Find("Ps_7");
    Settings::SetInt("MONEY", 1000);
    Settings::SetString("pl_2weapon_name_slot0", "Ps_7");
    EnterPlayerTwo();
    EXPECT_EQ(TextAt(At("ImageBgNameWeapons/TextName")), "Ps_7");
    Tap(At("ButtonAddAmmo"));
    Wait(0.4);
    Tap("PanelBuyAmmo/Panel/ButtonBuy");
    // The pouch starts with 120 and gains one clip, while player one's stays at 120.
    EXPECT_EQ(Settings::GetInt("pl_2ammo_pistol"), 120 + pistol.GetClipSize());
    EXPECT_EQ(Settings::GetInt("pl_1ammo_pistol"), 120);
    EXPECT_EQ(Money(), 1000 - pistol.GetClipSize() * pistol.GetBulletCost());
    EXPECT_EQ(TextAt("Canvas/PanelMoney/TextCurrMoney"), fmt::format("{}", Money()));
    EXPECT_EQ(TextAt(At("TextAmmo")), fmt::format("{}", 120 + pistol.GetClipSize()));
}

TEST_F(PlayerTwo, SeesTheLevelsThatPlayerOneBought) {
    Settings::SetInt("MONEY", 1'000'000);
    // Both players carry the same pistol in the first slot, so both steps open on the weapon whose
    // level is compared.
    Settings::SetString("pl_2weapon_name_slot0", "Ps_7");
    Settings::SetString("pl_1weapon_name_slot0", "Ps_7");
    Constants::IS_TWO_PLAYER = true;
    Enter();
    Next();
    Tap("PanelShopWeaponsPlayer_1/Panel/PanelStats/ButtonAddLevelWeapons");
    Wait(0.4);
    Confirm();
    // Read after the purchase, so it is the damage at level 2 that player two must see as well.
    const std::string damage = TextAt("PanelShopWeaponsPlayer_1/Panel/PanelStats/TextDamage");
    Next();
    Tap(At("SlotWeapons_1"));
    EXPECT_EQ(TextAt(At("PanelStatsWeapon/TextLevel")), "Lv. 2");
    EXPECT_EQ(TextAt(At("PanelStatsWeapon/TextDamage")), damage);
}

}  // namespace

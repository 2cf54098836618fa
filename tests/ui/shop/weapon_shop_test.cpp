/*
 * Drives player one's weapon step: buying weapons, levels and clips, and putting weapons into
 * slots. EnterWeapons fills the three slots before the scene loads and then moves on from the
 * characters. Results are read from the settings as well as the screen, where a weapon's level and
 * raised stats are stored under its name and cartridges under the player's prefix. Sales of
 * weapons and levels go through the same dialog, clips through one of their own.
 */
#include <fmt/core.h>

#include "core/items/weapon_item.h"
#include "platform/graphics/picture.h"
#include "platform/widgets/text.h"
#include "ui/shop/shop_test.h"

namespace {

std::string At(std::string_view path) { return fmt::format("PanelShopWeaponsPlayer_1/Panel/{}", path); }

class WeaponShop : public ShopTest {
protected:
    /// Opens the weapon shop, as a fresh install does after the menu has filled the slots.
    void EnterWeapons() {
        Settings::SetString("pl_1weapon_name_slot0", "MIP350");
        Settings::SetString("pl_1weapon_name_slot1", "Ps_7");
        Settings::SetString("pl_1weapon_name_slot2", "Knife");
        Enter();
        Next();
    }

    [[nodiscard]] testing::AssertionResult ShowWeapon(std::string_view name) {
        return Show(name, At("ImageBgName/TextName"), At("ButtonWeaponNext"));
    }

    // The wait lets the dialog slide in before Confirm taps it. At the highest level the first tap
    // meets a dead button, so the whole sequence must then change nothing.
    void BuyLevel() {
        Tap(At("PanelStats/ButtonAddLevelWeapons"));
        Wait(0.4);
        Confirm();
    }

    static Color ColorOf(std::string_view path) { return ObjectAt(path).Get<Text>()->GetColor(); }
};

TEST_F(WeaponShop, OpensOnTheFirstSlotAndStoresTheFirstCartridgesWhereThereAreNone) {
    // A pouch that already has a count must keep it, while the others get their first stock.
    Settings::SetInt("pl_1ammo_rifle", 77);
    EnterWeapons();
    EXPECT_EQ(TextAt(At("ImageBgName/TextName")), "MIP350");
    // This is the pistol pouch's count and not the rifle's 77, so MIP350 draws on pistol
    // cartridges.
    EXPECT_EQ(TextAt(At("TextAmmo")), "120");
    struct Case {
        const char* key;
        int count;
    };
    for (const Case c : {Case{"pl_1ammo_pistol", 120},
                         {"pl_1ammo_rifle", 77},
                         {"pl_1ammo_laser", 100},
                         {"pl_1ammo_rocket", 10},
                         {"pl_1ammo_sniper", 30},
                         {"pl_1ammo_shotgun", 50}}) {
        EXPECT_EQ(Settings::GetInt(c.key), c.count) << c.key;
    }
}

TEST_F(WeaponShop, EachLevelRaisesItsStatsAndLightsThemUpUntilTheEighth) {
    Settings::SetInt("MONEY", 1'000'000);
    EnterWeapons();
    ASSERT_TRUE(ShowWeapon("Ps_7"));
    // Taken before any purchase, as the colour to compare the lit and unlit stats with.
    const Color normal = ColorOf(At("PanelStats/TextDamage"));
    BuyLevel();
    EXPECT_EQ(Settings::GetInt("Ps_7level"), 2);
    // These keys hold the steps gained, not the stat itself. A stat that the level does not raise
    // gets no key, as with the clip size, and its text stays unlit.
    EXPECT_EQ(Settings::GetInt("Ps_7damage"), 1);
    EXPECT_EQ(Settings::GetInt("Ps_7fire_rate"), 1);
    EXPECT_EQ(Settings::GetInt("Ps_7critical"), 2);
    EXPECT_EQ(Settings::FindInt("Ps_7clip_size"), std::nullopt);
    EXPECT_EQ(TextAt(At("PanelStats/TextLevelWeapons")), "Lv. 2");
    EXPECT_NE(ColorOf(At("PanelStats/TextFireRate")), normal);
    EXPECT_EQ(ColorOf(At("PanelStats/TextClipSize")), normal);

    // Six more purchases lead from level 2 to 8. Damage gains one step with each, so it goes from
    // 1 to 7.
    for (int level = 3; level <= 8; ++level) BuyLevel();
    EXPECT_EQ(Settings::GetInt("Ps_7level"), 8);
    EXPECT_EQ(Settings::GetInt("Ps_7damage"), 7);
    EXPECT_EQ(Settings::GetInt("Ps_7reload_speed"), 4);
    EXPECT_FALSE(IsInteractableAt(At("PanelStats/ButtonAddLevelWeapons")));
    EXPECT_FLOAT_EQ(FillOf(At("PanelStats/ImageBarLevelWeapons/Bar")), 1);

    // The highest level is not sold again, whatever reaches the dialog.
    const int money = Money();
    // The wallet is still full enough for the balance to show a sale, had there been one.
    BuyLevel();
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Settings::GetInt("Ps_7level"), 8);
    // The highlight is temporary: ten seconds after the last purchase the colour is back to
    // normal.
    Wait(10.1);
    EXPECT_EQ(ColorOf(At("PanelStats/TextFireRate")), normal);
}

TEST_F(WeaponShop, AMeleeWeaponRaisesOnlyItsDamageAndSellsNoCartridges) {
    Settings::SetInt("MONEY", 1'000'000);
    EnterWeapons();
    ASSERT_TRUE(ShowWeapon("Knife"));
    EXPECT_EQ(TextAt(At("PanelStats/TextFireRate")), "-");
    EXPECT_FALSE(IsInteractableAt(At("ButtonAddAmmo")));
    BuyLevel();
    BuyLevel();
    // A weapon without a stored level starts at 1, so two purchases make 3 and two steps of
    // damage.
    EXPECT_EQ(Settings::GetInt("Knifelevel"), 3);
    EXPECT_EQ(Settings::GetInt("Knifedamage"), 2);
    for (const char* key : {"Knifefire_rate", "Knifecritical", "Knifeclip_size", "Knifeaccuracy"}) {
        EXPECT_EQ(Settings::FindInt(key), std::nullopt) << key;
    }
    EXPECT_EQ(TextAt(At("PanelStats/TextPierceReloadSpeed")), "-");
}

TEST_F(WeaponShop, AWeaponIsBoughtOnceAndGoesIntoTheSlotThatIsChosen) {
    const WeaponItem& rifle = *WeaponItem::Find("ARG-15");
    // Exactly the price, so one sale leaves 0 and a second could not be paid.
    Settings::SetInt("MONEY", rifle.Cost());
    EnterWeapons();
    ASSERT_TRUE(ShowWeapon("ARG-15"));
    // Until it is bought, the weapon can be neither put into a slot nor raised.
    EXPECT_FALSE(IsActiveAt(At("ButtonSelectWeapons")));
    EXPECT_FALSE(IsInteractableAt(At("PanelStats/ButtonAddLevelWeapons")));
    Tap(At("ButtonBuyWeaponsGold"));
    Wait(0.4);
    Tap("PanelBuyDialog/Panel/ButtonBuy");
    Tap("PanelBuyDialog/Panel/ButtonBuy");
    Wait(0.6);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Settings::GetInt("ARG-15isbuy", 1), 0);
    EXPECT_EQ(Settings::GetString("pl_1weapon_name_slot2"), "Knife") << "buying fills no slot";

    Tap(At("ButtonSelectWeapons"));
    Wait(0.4);
    // The slot dialog still shows the weapon about to be replaced. ButtonSlot_3 stands for the key
    // slot2, as buttons count from 1.
    EXPECT_EQ(ObjectAt("PanelSelectWeapon/Panel/ButtonSlot_3/Image").Get<Image>()->GetImage(),
              WeaponItem::Find("Knife")->Icon());
    Tap("PanelSelectWeapon/Panel/ButtonSlot_3");
    EXPECT_EQ(Settings::GetString("pl_1weapon_name_slot2"), "ARG-15");
    Wait(0.6);
    EXPECT_EQ(ObjectAt(At("SlotWeapons_3/Image")).Get<Image>()->GetImage(), rifle.Icon());

    // Moves to another weapon first, so that the tap on the slot has to bring ARG-15 back into
    // view.
    ASSERT_TRUE(ShowWeapon("MIP350"));
    Tap(At("SlotWeapons_3"));
    EXPECT_EQ(TextAt(At("ImageBgName/TextName")), "ARG-15");
}

TEST_F(WeaponShop, ClipsAreSoldUntilTheNextWouldNotFit) {
    const WeaponItem& shotgun = *WeaponItem::Find("Sweeper");
    const int clip = shotgun.GetClipSize();
    const int cap = Constants::MAX_AMMO_SHOOTGUN;
    Settings::SetInt("Sweeperisbuy", 0);
    // Leaves room for two clips and one cartridge. The first sale gives cap - clip - 1, the second
    // cap - 1, and a third would pass the cap, so three taps must cost just two clips.
    Settings::SetInt("pl_1ammo_shotgun", cap - 2 * clip - 1);
    Settings::SetInt("MONEY", 1'000'000);
    EnterWeapons();
    ASSERT_TRUE(ShowWeapon("Sweeper"));
    Tap(At("ButtonAddAmmo"));
    Wait(0.4);
    const int cost = clip * shotgun.GetBulletCost();
    EXPECT_EQ(TextAt("PanelBuyAmmo/Panel/TextAmmo"), fmt::format("{}", clip));
    EXPECT_EQ(TextAt("PanelBuyAmmo/Panel/TextCost"), fmt::format("{}", cost));
    for (int i = 0; i < 3; ++i) Tap("PanelBuyAmmo/Panel/ButtonBuy");
    EXPECT_EQ(Settings::GetInt("pl_1ammo_shotgun"), cap - 1);
    EXPECT_EQ(Money(), 1'000'000 - 2 * cost);
    EXPECT_EQ(TextAt("Canvas/PanelMoney/TextCurrMoney"), fmt::format("{}", Money()));
    EXPECT_EQ(TextAt(At("TextAmmo")), fmt::format("{}", cap - 1));
    EXPECT_FALSE(IsInteractableAt("PanelBuyAmmo/Panel/ButtonBuy"));
    // The key exists although a single player is shopping, so the first stock is stored for both
    // players.
    EXPECT_EQ(Settings::FindInt("pl_2ammo_shotgun"), 50) << "player two keeps his own";
}

TEST_F(WeaponShop, StoredNamesAreOnlyKeysAndWildLevelsStayInRange) {
    // Neither a path to another item nor the word null names a weapon. The first slot must show
    // the fist, and a tap on it must leave the shop working.
    Settings::SetString("pl_1weapon_name_slot0", "../Body/STAN");
    Settings::SetString("pl_1weapon_name_slot1", "null");
    Settings::SetString("pl_1weapon_name_slot2", "Ps_7");
    Settings::SetInt("pl_1weapon_level_slot2", -2'000'000'000);
    // Far above the range, so the level reads as 8, the highest, and no further one is sold. The
    // cartridges are likewise shown at their cap.
    Settings::SetInt("Ps_7level", 2'000'000'000);
    Settings::SetInt("Ps_7damage", 2'000'000'000);
    Settings::SetInt("pl_1ammo_pistol", 2'000'000'000);
    // EnterWeapons would overwrite the slots just stored, so the steps are taken by hand.
    Enter();
    Next();
    EXPECT_EQ(ObjectAt(At("SlotWeapons_1/Image")).Get<Image>()->GetImage(), Picture::Find("weapons/icons/fist"));
    Tap(At("SlotWeapons_1"));
    ASSERT_TRUE(ShowWeapon("Ps_7"));
    EXPECT_EQ(TextAt(At("PanelStats/TextLevelWeapons")), "Lv. 8");
    EXPECT_EQ(TextAt(At("TextAmmo")), fmt::format("{}", Constants::MAX_AMMO_PISTOL));
    EXPECT_FALSE(IsInteractableAt(At("PanelStats/ButtonAddLevelWeapons")));
}

}  // namespace

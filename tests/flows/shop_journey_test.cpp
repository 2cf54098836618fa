/*
 * Plays one shopping trip from start to finish, first with one player and then with two. Money and
 * starting weapons are seeded through Settings, the shop is worked by taps, and the level that
 * loads is asked who stands in it and what they hold. The steps lean on one another: a character
 * or weapon must be on show before its buttons are tapped, and the ammo count read in the shop is
 * carried over to be compared in the level.
 */
#include "core/constants.h"
#include "core/player/player_stat.h"
#include "core/weapons/weapon_manager.h"
#include "ui/next_load_scene.h"
#include "ui/shop/shop_test.h"

namespace {

using ShopJourney = ShopTest;

// These prefixes end in a slash because In adds no separator of its own between panel and control.
constexpr char kCharacters[] = "PanelShopPlayer_1/Panel/";
constexpr char kWeapons[] = "PanelShopWeaponsPlayer_1/Panel/";
constexpr char kPlayerTwo[] = "PanelSelectPlayer_2/Panel/";

std::string In(const char* step, std::string_view path) { return step + std::string(path); }

// From the coins in the wallet to a level with what they bought: by taps alone, with one player and with two.
TEST_F(ShopJourney, CoinsBecomeALoadoutThatTheLevelHandsOut) {
    for (const bool two_players : {false, true}) {
        SCOPED_TRACE(two_players ? "two players" : "one player");
        Restart();
        // Money and slots go in after the restart and before Enter, so the shop opens on them and
        // both rounds start from the same values.
        Settings::SetInt("MONEY", 100'000);
        Settings::SetString("pl_1weapon_name_slot0", "MIP350");
        Settings::SetString("pl_1weapon_name_slot1", "Ps_7");
        Settings::SetString("pl_1weapon_name_slot2", "Knife");
        Constants::IS_TWO_PLAYER = two_players;
        NextLoadScene::Instance()->SetNextScene("level_1");
        Enter();

        ASSERT_TRUE(Show("ROSA", In(kCharacters, "ImageBgName/TextName"), In(kCharacters, "ButtonCharacterNext")));
        Tap(In(kCharacters, "ButtonBuyCharacterGold"));
        Wait(0.4);
        Confirm();
        Tap(In(kCharacters, "PanelStats/ButtonAddHealth"));
        Wait(0.4);
        Confirm();
        Tap(In(kCharacters, "ButtonSelectCharacter"));
        Next();

        ASSERT_TRUE(Show("ARG-15", In(kWeapons, "ImageBgName/TextName"), In(kWeapons, "ButtonWeaponNext")));
        Tap(In(kWeapons, "ButtonBuyWeaponsGold"));
        Wait(0.4);
        Confirm();
        Tap(In(kWeapons, "PanelStats/ButtonAddLevelWeapons"));
        Wait(0.4);
        Confirm();
        Tap(In(kWeapons, "ButtonSelectWeapons"));
        Wait(0.4);
        Tap("PanelSelectWeapon/Panel/ButtonSlot_1");
        Wait(0.6);
        Tap(In(kWeapons, "ButtonAddAmmo"));
        Wait(0.4);
        Tap("PanelBuyAmmo/Panel/ButtonBuy");
        Tap("PanelBuyAmmo/Panel/ButtonBack");
        Wait(0.6);
        // Kept in a local because the level's own count has to equal it further down, whatever the
        // shop sold.
        const int rifle_ammo = Settings::GetInt("pl_1ammo_rifle");
        EXPECT_GT(rifle_ammo, 120);

        if (two_players) {
            // What was bought in this visit is his from the next one on; Stan is his already.
            Next();
            ASSERT_TRUE(
                Show("STAN", In(kPlayerTwo, "ImageBgNameCharacter/TextName"), In(kPlayerTwo, "ButtonCharacterNext")));
            Tap(In(kPlayerTwo, "ButtonSelectCharacter"));
            ASSERT_TRUE(
                Show("Knife", In(kPlayerTwo, "ImageBgNameWeapons/TextName"), In(kPlayerTwo, "ButtonWeaponNext")));
            Tap(In(kPlayerTwo, "ButtonSelectWeapons"));
            Wait(0.4);
            Tap("PanelSelectWeapon/Panel/ButtonSlot_1");
            Wait(0.6);
        }
        Tap("Canvas/ButtonNext");
        ASSERT_TRUE(UntilScene(2, "level_1"));
        Wait(0.5);

        const PlayerStat* one = PlayerStat::GetPlayerStat_ONE();
        ASSERT_NE(one, nullptr);
        EXPECT_EQ(one->Owner().Name(), "Rosa");
        const WeaponItem* in_hand = WeaponManager::GetWeaponMG_ONE()->GetCurrWeapoItem();
        ASSERT_NE(in_hand, nullptr);
        EXPECT_EQ(in_hand->Name(), "ARG-15");
        // One tap on ButtonAddLevelWeapons was confirmed above, hence level 1.
        EXPECT_EQ(in_hand->LevelDamage(), 1);
        EXPECT_EQ(WeaponManager::GetWeaponMG_ONE()->GetCurrAmmo()->CurrValue(), rifle_ammo);

        const PlayerStat* two = PlayerStat::GetPlayerStat_TWO();
        // Compares presence with the round's flag, so a second player who turns up in the
        // one-player round fails the test just as a missing one does in the other.
        ASSERT_EQ(two != nullptr, two_players);
        if (two) {
            EXPECT_EQ(two->Owner().Name(), "StanTwo");
            EXPECT_EQ(WeaponManager::GetWeaponMG_TWO()->GetCurrWeapoItem()->Name(), "Knife");
        }
    }
}

}  // namespace

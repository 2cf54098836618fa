/*
 * Plays short drive scripts against a player in an arena and compares the ammunition text, the
 * stored settings and the logged hits. In the scripts the number after NextWeapons picks the
 * player, with 0 for the first and 1 for the second. Stored values have to be written before
 * Enter, which is when they are read. Several tests lean on the reload time of 1.3 seconds.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/events.h"
#include "platform/services/settings.h"
#include "support/arena_test.h"

namespace {

using Constants::TypePlayer;
using Constants::TypeWeapon;

class Inventory : public ArenaTest {
protected:
    static std::string Ammo() { return Weapons().GetCurrAmmoText(); }
};

TEST_F(Inventory, ANewPlayerGetsThreeLoadedGuns) {
    Enter();
    // Three guns but four texts: the last switch wraps round to the first gun. That makes four
    // switches from slot 0, hence the current slot 1 printed below.
    for (const char* expected : {"30/120", "12/120", "25/120", "30/120"}) {
        EXPECT_EQ(Ammo(), expected);
        // The gun in hand must be the sole child, so a switch has to take the previous one away.
        EXPECT_EQ(Weapons().GetGunTransform()->Children().size(), 1);
        Play("send NextWeapons 0");
    }
    EXPECT_EQ(Play("print setting pl_1weapon_name_slot2\n print setting pl_1weapon_curr"), "ARG-15\n1\n");
}

TEST_F(Inventory, AReloadMovesWhatTheReserveHolds) {
    struct Case {
        int loaded, reserve;
        const char* after;
    };
    // A reload moves the smaller of the free room and the reserve: with 5 loaded, 10 gives 15/0,
    // while 40 gives up 25 and leaves 15. A reserve of 700 is shown as MAX.
    for (const Case c : {Case{5, 10, "15/0"}, {5, 40, "30/15"}, {5, 0, "5/0"}, {30, 700, "30/MAX"}}) {
        EnterWithMip350(c.loaded, c.reserve);
        Play("send Pl1Reload\n wait 1.2");
        // At 1.2 seconds nothing may have moved yet, and by 1.4 the whole amount has.
        EXPECT_EQ(Weapons().GetCurrMagazine()->CurrValue(), c.loaded);
        Wait(0.2);
        EXPECT_EQ(Ammo(), c.after);
    }
}

TEST_F(Inventory, TheLastShotStartsOneReloadAndFiringGoesOnAfterIt) {
    std::vector<float> reloads;
    const Subscription listening =
        events::ReloadWeapons.Listen([&](float seconds, TypePlayer) { reloads.push_back(seconds); });
    EnterWithMip350(2, 100);
    // The button stays down, so the gun fires again as soon as it is full: 30 of the 100 move over
    // and one is spent, which gives 29/70.
    Play("button Shoot down\n wait 1");
    EXPECT_EQ(Ammo(), "0/100");
    EXPECT_TRUE(WaitUntil(1, [] { return Ammo() == "29/70"; }));
    EXPECT_THAT(reloads, testing::ElementsAre(1.3f));
}

TEST_F(Inventory, SwitchingCancelsAReloadAndTakesTheModifiersAlong) {
    EnterWithMip350(5, 40);
    Play("send Pl1Reload\n wait 1\n send NextWeapons 1");
    EXPECT_TRUE(Weapons().IsReload()) << "that was for player two";
    Play("send NextWeapons 0");
    EXPECT_EQ(Ammo(), "-/-");
    EXPECT_TRUE(IsActiveAt("Sprites/Arm"));

    Play("send NextWeapons 0");
    // This gun makes its bearer faster, and the speed must fall back to its base value once it is
    // put away.
    EXPECT_GT(Stats().m_speed.Value(), Stats().m_speed.BaseValue());
    // Two seconds are longer than a reload, so 5/40 shows that the cancelled one did not finish in
    // the background.
    Play("send NextWeapons 0\n wait 2");
    EXPECT_EQ(Stats().m_speed.Value(), Stats().m_speed.BaseValue());
    EXPECT_EQ(Ammo(), "5/40");
}

TEST_F(Inventory, AReloadCutShortBySwitchingThePlayerOffStillEnds) {
    EnterWithMip350(5, 40);
    Play("send Pl1Reload\n wait 0.5");
    Player().SetActive(false);
    Wait(2);
    Player().SetActive(true);
    // Longer than a full reload, so it does not matter whether the time already served is kept.
    Wait(1.4);
    EXPECT_FALSE(Weapons().IsReload());
    EXPECT_EQ(Ammo(), "30/15");
}

TEST_F(Inventory, AnEmptyGunHitsLikeAFistAndAKnifeLikeItself) {
    EnterWithMip350(0, 0);
    AddDummy({0.8f, 0});
    Play("button Shoot down\n wait 0.3");
    ASSERT_FALSE(m_hits.empty());
    // The button remains held through the switches below, so the last logged hit is from whatever
    // is in hand by then.
    EXPECT_EQ(m_hits.back().Damage(), 12);

    Play("send NextWeapons 0\n send NextWeapons 0\n wait 0.3");
    EXPECT_EQ(m_hits.back().Damage(), 35);
    EXPECT_EQ(m_hits.back().PierceArmor(), 20);
}

TEST_F(Inventory, ShotsFallShortByUpToThreeTenthsAndSomeAreCritical) {
    EnterWithMip350(30, 650);
    Stats().m_damage.SetBaseValue(100);
    AddDummy({2, 0});
    Play("button Shoot down\n wait 120");

    // Guards the division below, and gives enough hits for the share of critical ones to settle
    // within 2.5 points of 4 percent.
    ASSERT_GT(m_hits.size(), 500);
    for (const DamageBox& hit : m_hits) {
        // A plain hit deals 70 to 100 of the base 100. The critical bounds are three times the
        // lowest and four times the highest of these.
        EXPECT_GE(hit.Damage(), hit.IsCriticalDamage() ? 210 : 70);
        EXPECT_LE(hit.Damage(), hit.IsCriticalDamage() ? 400 : 100);
    }
    const auto critical = std::ranges::count_if(m_hits, &DamageBox::IsCriticalDamage);
    EXPECT_NEAR(100.0 * critical / m_hits.size(), 4, 2.5);
}

TEST_F(Inventory, EachPlayerStoresHisOwnCartridgesAtTheEndOfALevel) {
    Enter();
    Place("Prefabs/Players/StanTwo", {0, -4});
    // A short press costs player two one cartridge, 30 to 29, while the 7 added go to player one
    // alone, 120 to 127. Swapped or shared keys would show in the four values below.
    Play("button Shoot2 down\n wait 0.05\n button Shoot2 up\n wait 0.2");
    Weapons().AddAmmo(StatType::AMMO_SMG, 7);
    Play("send NextLevel");

    EXPECT_EQ(Settings::GetInt("pl_1MIP350magazine"), 30);
    EXPECT_EQ(Settings::GetInt("pl_2MIP350magazine"), 29);
    EXPECT_EQ(Settings::GetInt("pl_1ammo_smg"), 127);
    EXPECT_EQ(Settings::GetInt("pl_2ammo_smg"), 120);
}

TEST_F(Inventory, AStoredKeyOfTheOtherTypeIsStillThereAndKeptAsItIs) {
    // A number where a name belongs, and text where a number belongs. Both keys count as present,
    // so no default may overwrite them, and the pool reads as 0.
    Settings::SetInt("pl_1weapon_name_slot0", 5);
    Settings::SetString("pl_1ammo_pistol", "lots");
    Enter();
    EXPECT_EQ(Weapons().GetCurrTypeWeapon(), TypeWeapon::ARM) << "no first loadout over a stored slot";
    EXPECT_EQ(Play("print setting pl_1weapon_name_slot0\n print setting pl_1weapon_name_slot1"), "5\nabsent\n");
    EXPECT_EQ(Settings::FindString("pl_1ammo_pistol"), "lots");
    EXPECT_EQ(Weapons().GetStat(StatType::AMMO_PISTOL)->CurrValue(), 0);
    EXPECT_EQ(Settings::FindInt("pl_1ammo_rifle"), 120) << "an absent pool still gets its default";
}

TEST_F(Inventory, SurvivesAWildSaveFile) {
    StoreLoadout({"../Body/STAN", "MIP350", ""});
    Settings::SetInt("pl_1weapon_curr", INT_MAX);
    Settings::SetInt("pl_1MIP350magazine", INT_MAX);
    Settings::SetInt("pl_1ammo_smg", INT_MIN);
    Enter();
    EXPECT_EQ(Weapons().GetCurrTypeWeapon(), TypeWeapon::ARM);
    EXPECT_TRUE(IsActiveAt("Sprites/Arm"));
    Play("send NextWeapons 0");
    // The oversized magazine is cut to the gun's 30 and the negative reserve is raised to 0.
    EXPECT_EQ(Ammo(), "30/0");
}

}  // namespace

/*
 * Checks how item assets turn stored upgrade levels into stats and prices, and which items a new
 * player starts with. Levels are written to the settings under the asset's name plus a suffix, a
 * load call reads them into the item, and the getters then give the results. A level written after
 * the load would not show until the next one.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/items/body_item.h"
#include "core/items/weapon_item.h"
#include "platform/resources/catalogue.h"
#include "platform/services/settings.h"
#include "support/engine_test.h"

namespace {

class Items : public EngineTest {
protected:
    // Both fixtures are looked up while the test object is built and are dereferenced at once, so
    // the two assets must exist.
    BodyItem& m_body = *Catalogue::Find<BodyItem>("Fixtures/PlainBody");
    WeaponItem& m_weapon = *Catalogue::Find<WeaponItem>("Fixtures/PlainWeapon");
};

TEST_F(Items, ACharactersUpgradesDropTheirFractionsAndClimbInPrice) {
    Settings::SetInt("PlainBodybuyhealth", 3);
    Settings::SetInt("PlainBodybuyspeed", 2);
    m_body.SetLevelArmor(1);
    m_body.LoadUpgrades();

    EXPECT_EQ(m_body.Health(), 87);
    EXPECT_EQ(m_body.Speed(), 4060);
    EXPECT_EQ(m_body.Arrmor(), 1);
    // The multipliers expected in these tests fit 1 + n * (n - 1) for level n: 3 at level 2, 7 at
    // level 3 and 57 at level 8.
    EXPECT_EQ(m_body.PriceLevelHealth(), 7 * 300);
    EXPECT_EQ(m_body.PriceLevelSpeed(), 3 * 400);
}

TEST_F(Items, AWeaponTakesEveryStepFromTheSettings) {
    m_weapon.SetLevelDamage(5);
    Settings::SetInt("PlainWeaponfire_rate", 6);
    Settings::SetInt("PlainWeaponclip_size", 1);
    Settings::SetInt("PlainWeaponaccuracy", 4);
    Settings::SetInt("PlainWeaponreload_speed", 8);
    m_weapon.LoadLevel();

    EXPECT_EQ(m_weapon.GetDamage(), 100);
    EXPECT_FLOAT_EQ(m_weapon.GetFireRate(), 0.09f);
    EXPECT_EQ(m_weapon.GetClipSize(), 23);
    EXPECT_FLOAT_EQ(m_weapon.GetAccuracyView(), -40);
    EXPECT_EQ(m_weapon.GetReloadSpeed(), 0);
}

TEST_F(Items, AWeaponsLevelsClimbInPrice) {
    std::vector<int> prices;
    for (int level = 1; level <= LevelItem::kHighestLevel; ++level) {
        m_weapon.SetLevel(level);
        prices.push_back(m_weapon.PriceLevel());
    }
    EXPECT_THAT(prices, testing::ElementsAre(500, 1000, 3000, 6000, 10000, 18000, 28000, 40000));
}

TEST_F(Items, WildStoredNumbersAndNamesReachNothing) {
    for (const int wild : {INT_MIN, INT_MAX}) {
        Settings::SetInt("PlainBodybuyhealth", wild);
        Settings::SetInt("PlainWeaponclip_size", wild);
        m_body.LoadUpgrades();
        m_weapon.LoadLevel();
        m_weapon.SetLevel(wild);
        // A wild level must end at the lowest or the highest step, without overflowing on the way.
        // For the clip these are 20 and 47, which is 20 plus nine steps of 3; one step gives 23 in
        // the weapon test above.
        EXPECT_THAT(m_body.PriceLevelHealth(), testing::AnyOf(300, 57 * 300));
        EXPECT_THAT(m_weapon.GetClipSize(), testing::AnyOf(20, 47));
        EXPECT_THAT(m_weapon.PriceLevel(), testing::AnyOf(500, 40000));
    }
    // "null" is what a loadout stores for an empty slot, so it must find no weapon rather than
    // fail.
    for (const char* name : {"", "null", "../Weapons/Knife", "../../config"})
        EXPECT_EQ(WeaponItem::Find(name), nullptr) << name;
}

TEST_F(Items, ANewPlayerOwnsOneCharacterAndThreeWeapons) {
    std::vector<std::string> owned;
    for (const std::string& name : Catalogue::List("Items", ".yaml")) {
        const ItemType* item = Catalogue::Find<ItemType>(name);
        ASSERT_TRUE(item && item->Icon()) << name;
        // With nothing bought yet, IsBuy is true just for items that cost something, so it means
        // "still to be bought", not "bought".
        EXPECT_EQ(item->IsBuy(), item->Cost() > 0) << name;
        if (!item->IsBuy() && !item->IsHide()) owned.push_back(item->Name());
    }
    // ElementsAre compares in sequence, so this also relies on the order in which the catalogue
    // lists the items.
    EXPECT_THAT(owned, testing::ElementsAre("STAN", "Knife", "MIP350", "Ps_7"));
}

}  // namespace

/*
 * Spends the first player's money in the shop by tapping its buttons, as a player would. It
 * upgrades the character, moves on to the weapons, buys a better gun, fills up cartridges and puts
 * what is left into the dearest gun carried. The wallet and the carried guns are read from the
 * settings each time they are needed, so every step sees what the one before has spent or changed.
 * Taps are followed by a wait or a frame before the result is used.
 */
#include "drive/shopper.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/items/body_item.h"
#include "core/items/weapon_item.h"
#include "drive/driver.h"
#include "drive/paths.h"
#include "platform/scene/world.h"
#include "platform/services/settings.h"
#include "platform/widgets/control.h"
#include "ui/shop/shop_items.h"

namespace {

constexpr char kCharacters[] = "PanelShopPlayer_1/Panel/";
constexpr char kWeapons[] = "PanelShopWeaponsPlayer_1/Panel/";
constexpr char kNext[] = "Canvas/ButtonNext";

// Seconds for a panel or a dialog to slide in or out.
constexpr double kSlide = 0.7;
constexpr int kMostArrowTaps = 30;
constexpr int kMostClips = 12;

/// What is kept back for cartridges, whatever else tempts.
constexpr int kAmmoReserve = 1500;
/// At most this share of the wallet goes on one upgrade of the character.
constexpr float kUpgradeShare = 0.25f;

std::string In(const char* step, std::string_view path) { return step + std::string(path); }

int Wallet() { return Settings::GetInt(Constants::MONEY); }

// `FindObject` may return an inactive object, so activity is checked as well; a path without a
// control is simply not ready.
bool IsReady(std::string_view path) {
    const Object* object = FindObject(path);
    const Control* control = object && IsActiveAt(path) ? object->Get<Control>() : nullptr;
    return control && control->IsInteractable();
}

class Shopper {
public:
    explicit Shopper(Driver& driver) : m_driver(driver) {}

    void Shop() {
        m_driver.Wait(2 * kSlide);
        // Without the character's name showing there is no shop to work, and the bot leaves
        // without a tap.
        if (!IsActiveAt(In(kCharacters, "ImageBgName/TextName"))) return;
        UpgradeTheCharacter();
        Press(kNext);
        BuyABetterGun();
        // Runs after the purchase so that a new gun gets cartridges too, and before the upgrades
        // so that these spend only what remains.
        for (int slot = 0; slot < Constants::MAX_WEAPONS; ++slot) BuyCartridgesFor(Carried(slot));
        UpgradeTheBestGun();
    }

private:
    void Press(std::string_view path, double seconds = kSlide) {
        // A button that is absent, hidden or disabled is skipped without an error, so a caller
        // that depends on the effect has to check it afterwards.
        if (!IsReady(path)) return;
        m_driver.Tap(path);
        m_driver.Wait(seconds);
    }

    /// Taps the arrow until the named item shows.
    bool Show(std::string_view name, std::string_view name_path, std::string_view arrow) {
        // The name is read before each tap, so an item already showing needs none. The limit ends
        // the search when the list does not hold the name.
        for (int taps = 0; taps < kMostArrowTaps; ++taps) {
            if (TextAt(name_path) == name) return true;
            m_driver.Tap(arrow);
            m_driver.Frame();
        }
        return false;
    }
    bool ShowWeapon(std::string_view name) {
        return Show(name, In(kWeapons, "ImageBgName/TextName"), In(kWeapons, "ButtonWeaponNext"));
    }

    static WeaponItem* Carried(int slot) {
        return WeaponItem::Find(Settings::GetString(fmt::format("pl_1{}{}", Constants::WEAPON_NAME_SLOT, slot), ""));
    }

    /// Health first, then armour, each only while it is cheap beside the wallet.
    void UpgradeTheCharacter() {
        const BodyItem* body = BodyItem::Find(TextAt(In(kCharacters, "ImageBgName/TextName")));
        if (!body) return;
        // With 4000 in the wallet the most paid for health is 1000. The wallet is read again for
        // armour, so after that purchase its limit is a quarter of 3000, or 750.
        if (body->PriceLevelHealth() <= kUpgradeShare * static_cast<float>(Wallet())) {
            Press(In(kCharacters, "PanelStats/ButtonAddHealth"));
            Press("PanelBuyDialog/Panel/ButtonBuy");
        }
        if (body->PriceLevelArmor() <= kUpgradeShare * static_cast<float>(Wallet())) {
            Press(In(kCharacters, "PanelStats/ButtonAddArmor"));
            Press("PanelBuyDialog/Panel/ButtonBuy");
        }
    }

    /// The dearest gun for sale that it can pay for and still feed, in place of the cheapest that it carries.
    void BuyABetterGun() {
        int weakest = -1;
        for (int slot = 0; slot < Constants::MAX_WEAPONS; ++slot) {
            const WeaponItem* weapon = Carried(slot);
            if (!weapon || weapon->IsMelee()) continue;
            // Among equally cheap guns the lowest slot stays chosen; -1 means that no gun is
            // carried.
            if (weakest < 0 || weapon->Cost() < Carried(weakest)->Cost()) weakest = slot;
        }
        const WeaponItem* choice = nullptr;
        for (const WeaponItem* weapon : ListWeapons(Listing::Found)) {
            // With 5000 in the wallet a gun may cost 3500 at most, which leaves the reserve of
            // 1500 whole.
            if (!weapon->IsBuy() || weapon->IsMelee() || weapon->Cost() > Wallet() - kAmmoReserve) continue;
            // Only a gun dearer than the cheapest one carried counts as better, so an equal price
            // brings no exchange.
            if (weakest >= 0 && weapon->Cost() <= Carried(weakest)->Cost()) continue;
            if (!choice || weapon->Cost() > choice->Cost()) choice = weapon;
        }
        if (!choice || !ShowWeapon(choice->Name())) return;
        Press(In(kWeapons, "ButtonBuyWeaponsGold"));
        Press("PanelBuyDialog/Panel/ButtonBuy");
        // Still being for sale means that the purchase did not go through, so no slot is given to
        // the gun.
        if (choice->IsBuy()) return;
        Press(In(kWeapons, "ButtonSelectWeapons"));
        // The buttons count from 1 and the slots from 0: slot 2 is "ButtonSlot_3". With no gun
        // carried, -1 is raised to 0 and the first button is used.
        Press(fmt::format("PanelSelectWeapon/Panel/ButtonSlot_{}", std::max(weakest, 0) + 1));
    }

    void BuyCartridgesFor(const WeaponItem* weapon) {
        if (!weapon || weapon->IsMelee() || !ShowWeapon(weapon->Name())) return;
        Press(In(kWeapons, "ButtonAddAmmo"));
        for (int clip = 0; clip < kMostClips && IsReady("PanelBuyAmmo/Panel/ButtonBuy"); ++clip) {
            // Cartridges may draw on the reserve, but once less than half of it is left, 750, no
            // further clip is bought.
            if (Wallet() < kAmmoReserve / 2) break;
            m_driver.Tap("PanelBuyAmmo/Panel/ButtonBuy");
            m_driver.Frame();
        }
        Press("PanelBuyAmmo/Panel/ButtonBack");
    }

    /// A level more for the dearest gun carried, while what is left keeps the reserve.
    void UpgradeTheBestGun() {
        const WeaponItem* best = nullptr;
        for (int slot = 0; slot < Constants::MAX_WEAPONS; ++slot) {
            const WeaponItem* weapon = Carried(slot);
            if (weapon && !weapon->IsMelee() && (!best || weapon->Cost() > best->Cost())) best = weapon;
        }
        if (!best || !ShowWeapon(best->Name())) return;
        // The constant serves here only as a bound on how many levels are bought in one visit.
        for (int level = 0; level < Constants::MAX_WEAPONS; ++level) {
            // Tested anew before each level, since the one before has changed both the price and
            // the wallet.
            if (best->PriceLevel() > Wallet() - kAmmoReserve) return;
            const int before = best->Level();
            Press(In(kWeapons, "PanelStats/ButtonAddLevelWeapons"));
            Press("PanelBuyDialog/Panel/ButtonBuy");
            // An unchanged level shows that the taps bought nothing, so trying again would be in
            // vain.
            if (best->Level() == before) return;
        }
    }

    Driver& m_driver;
};

}  // namespace

void ShopAsBot(Driver& driver) { Shopper(driver).Shop(); }

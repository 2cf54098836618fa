/*
 * Sells weapons and their levels, offers cartridges, and lets player one put weapons into his
 * slots. The rack holds the weapon in view, and the panel redraws from it after a change. Asking
 * and buying are apart: AskToBuyWeapon and AskToLevelUp raise OnBuyPanel with a callback, and from
 * it BuyWeapons or BuyLevelWeapon checks again, pays, records the result, raises OnUpdateMoney,
 * redraws and saves. A new level also changes the weapon's stats through RaiseStat, for guns by
 * the tables of RaisesAt.
 */
#include "ui/shop/panel_shop_weapons_player_1.h"

#include <fmt/core.h>

#include "core/items/weapon_item.h"
#include "platform/scene/object.h"
#include "platform/services/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/hud/text_blink.h"

namespace {

using Stat = WeaponRack::Stat;

// Ties a stat to its setter and to the key that follows the weapon's name in the settings.
// RaiseStat finds a row of the table below by the stat's number, so the rows must keep the order
// of Stat.
struct StatKey {
    const char* m_key;
    void (WeaponItem::*m_set)(int);
};

/// By `Stat`.
constexpr std::array<StatKey, WeaponRack::kStatCount> kStatKeys{{
    {Constants::DAMAGE, &WeaponItem::SetLevelDamage},
    {Constants::FIRE_RATE, &WeaponItem::SetLevelFireRate},
    {Constants::CRITICAL, &WeaponItem::SetLevelCritical},
    {Constants::ACCURACY, &WeaponItem::SetLevelAccuracy},
    {Constants::CLIP_SIZE, &WeaponItem::SetLevelClipSize},
    {Constants::PIERCE_ARMOR, &WeaponItem::SetLevelPierceArmor},
    {Constants::RELOAD_SPEED, &WeaponItem::SetLevelReloadSpeed},
}};

// The step is the stat's new value, not an addition: Critical goes from 2 at level 2 to 5 at level
// 5, not to 7.
struct Raise {
    Stat m_stat;
    int m_step;
};

/// What reaching a level does to a gun's stats besides its damage, which every level raises by one step.
std::span<const Raise> RaisesAt(int level) {
    // The tables are static because the span handed back still refers to them after the function
    // has returned.
    static constexpr Raise kLevel2[] = {{Stat::FireRate, 1}, {Stat::Critical, 2}};
    static constexpr Raise kLevel3[] = {{Stat::ClipSize, 1}, {Stat::Accuracy, 2}};
    static constexpr Raise kLevel4[] = {{Stat::PierceArmor, 2}, {Stat::ReloadSpeed, 2}};
    static constexpr Raise kLevel5[] = {{Stat::FireRate, 2}, {Stat::Critical, 5}, {Stat::Accuracy, 4}};
    static constexpr Raise kLevel6[] = {{Stat::ClipSize, 2}, {Stat::Critical, 7}};
    static constexpr Raise kLevel7[] = {{Stat::PierceArmor, 5}, {Stat::Critical, 8}};
    static constexpr Raise kLevel8[] = {{Stat::FireRate, 3}, {Stat::Critical, 9},    {Stat::ClipSize, 3},
                                        {Stat::Accuracy, 6}, {Stat::PierceArmor, 6}, {Stat::ReloadSpeed, 4}};
    switch (level) {
        case 2: return kLevel2;
        case 3: return kLevel3;
        case 4: return kLevel4;
        case 5: return kLevel5;
        case 6: return kLevel6;
        case 7: return kLevel7;
        case 8: return kLevel8;
        // An empty span, so that such a level raises damage alone.
        default: return {};
    }
}

}  // namespace

void PanelShopWeaponsPlayer_1::SelectSlot(int number) {
    if (m_rack.SelectSlot(number)) UpdateAllShop();
}

void PanelShopWeaponsPlayer_1::UpdateAllShop() {
    UpdateAvatar();
    UpdateTextkName();
    UpdateAmmo();
    UpdateTextPanel();
    UpdateProgressBarLevelWeapon();
    UpdateInteractableButtonAdd();
    UpdateButtonSelectedAndBuy();
}

void PanelShopWeaponsPlayer_1::BuyLevelWeapon() {
    WeaponItem* weapon = m_rack.Curr();
    // The highest level is never sold, however often the dialog is tapped.
    if (!weapon || !CanLevelUp() || !BuyParam(weapon->PriceLevel())) return;
    const int level = weapon->Level() + 1;
    weapon->SetLevel(level);
    Settings::SetInt(weapon->Name() + Constants::LEVEL, level);
    // Damage counts up from its present step, while the tables give the other stats outright.
    // Buying level 5 for a gun adds 1 to its damage step, then sets FireRate to 2, Critical to 5
    // and Accuracy to 4.
    RaiseStat(*weapon, Stat::Damage, weapon->LevelDamage() + 1);
    // A melee weapon gains damage and nothing else from a level.
    if (!weapon->IsMelee()) {
        for (const Raise raise : RaisesAt(level)) RaiseStat(*weapon, raise.m_stat, raise.m_step);
    }
    OnUpdateMoney.Raise();
    UpdateProgressBarLevelWeapon();
    UpdateTextPanel();
    UpdateInteractableButtonAdd();
    Settings::Save();
}

void PanelShopWeaponsPlayer_1::BuyWeapons() {
    WeaponItem* weapon = m_rack.Curr();
    // Bought already, perhaps by a second tap on the dialog: it is not sold twice.
    if (!weapon || !weapon->IsBuy() || !BuyParam(weapon->Cost())) return;
    // IsBuy is true while the weapon is still for sale; the redraws below read it, so the purchase
    // is recorded before them.
    SaveBought(*weapon);
    OnUpdateMoney.Raise();
    UpdateInteractableButtonAdd();
    UpdateButtonSelectedAndBuy();
    Settings::Save();
}

void PanelShopWeaponsPlayer_1::OnCreate() {
    StepPanel::OnCreate();
    m_rack.Bind(Owner(), {"Panel/ImageBgIcon/ImageAvatar", "Panel/ImageBgName/TextName", "Panel/PanelStats",
                          "TextLevelWeapons"});
    for (int stat = 0; stat < WeaponRack::kStatCount; ++stat) {
        // This needs the texts that Bind has just found. A text may do without a blink, so
        // RaiseStat tests the handle before using it.
        m_text_blinks[stat] = m_rack.StatText(static_cast<Stat>(stat)).Owner().Get<TextBlink>();
    }
    m_image_bar_lv_weapon = &Owner().Require<Image>("Panel/PanelStats/ImageBarLevelWeapons/Bar");
    m_image_lock = &Owner().Require("Panel/ImageBgIcon/ImageLock");

    OnClick("Panel/ButtonWeaponPrev", [this] { Step(-1); });
    OnClick("Panel/ButtonWeaponNext", [this] { Step(1); });
    m_button_select_weapons =
        &OnClick("Panel/ButtonSelectWeapons", [this] { m_rack.AskForSlot(OnSelectWeapon); }).Owner();
    m_button_buy_weapons_for_gold = &OnClick("Panel/ButtonBuyWeaponsGold", [this] { AskToBuyWeapon(); }).Owner();
    m_button_add_lv_weapon = &OnClick("Panel/PanelStats/ButtonAddLevelWeapons", [this] { AskToLevelUp(); });
    OnClick("Panel/ButtonAddAmmo", [this] { m_rack.OfferAmmo(OnBuyAmmoWeapon, [this] { OnUpdateMoney.Raise(); }); });
    for (int slot = 0; slot < Constants::MAX_WEAPONS; ++slot) {
        // Buttons count from 1 and slots from 0, so SlotWeapons_3 selects slot 2.
        OnClick(fmt::format("Panel/SlotWeapons_{}", slot + 1), [this, slot] { SelectSlot(slot); });
    }

    // Ammo is loaded at creation, ahead of the first UpdateAmmo in OnStart.
    LoadAmmo();
}

void PanelShopWeaponsPlayer_1::OnStart() {
    StepPanel::OnStart();
    LoadAllWeapons();
    UpdateAllShop();
}

void PanelShopWeaponsPlayer_1::UpdateProgressBarLevelWeapon() const {
    const WeaponItem* weapon = m_rack.Curr();
    // Levels count from 1, so level 1 has no steps behind it and leaves the bar empty, while
    // kHighestLevel fills it.
    const int steps = weapon ? weapon->Level() - 1 : 0;
    m_image_bar_lv_weapon->SetFillAmount(static_cast<float>(steps) / (LevelItem::kHighestLevel - 1));
}

void PanelShopWeaponsPlayer_1::UpdateInteractableButtonAdd() const {
    const WeaponItem* weapon = m_rack.Curr();
    OfferAt(*m_button_add_lv_weapon, CanLevelUp(), weapon ? weapon->PriceLevel() : 0);
}

void PanelShopWeaponsPlayer_1::UpdateButtonSelectedAndBuy() {
    const WeaponItem* weapon = m_rack.Curr();
    const bool for_sale = weapon && weapon->IsBuy();
    // An empty list counts as not for sale: the select button is on, the buy button and the lock
    // are off.
    m_button_select_weapons->SetActive(!for_sale);
    m_button_buy_weapons_for_gold->SetActive(for_sale);
    m_image_lock->SetActive(for_sale);
    if (for_sale) SetText("Panel/ButtonBuyWeaponsGold/TextGold", fmt::format("{}", weapon->Cost()));
}

void PanelShopWeaponsPlayer_1::Step(int step) {
    m_rack.Step(step);
    UpdateAllShop();
}

// Nothing is paid here. The listener gets the price, the money at hand and the purchase to run
// once the player confirms.
void PanelShopWeaponsPlayer_1::AskToBuy(int price, Callback<> purchase) const {
    OnBuyPanel.Raise(price, Money(), std::move(purchase));
}

void PanelShopWeaponsPlayer_1::AskToBuyWeapon() {
    if (const WeaponItem* weapon = m_rack.Curr()) AskToBuy(weapon->Cost(), [this] { BuyWeapons(); });
}

void PanelShopWeaponsPlayer_1::AskToLevelUp() {
    if (const WeaponItem* weapon = m_rack.Curr()) AskToBuy(weapon->PriceLevel(), [this] { BuyLevelWeapon(); });
}

bool PanelShopWeaponsPlayer_1::CanLevelUp() const {
    const WeaponItem* weapon = m_rack.Curr();
    // A weapon has to be bought before its levels are sold.
    return weapon && !weapon->IsBuy() && weapon->Level() < LevelItem::kHighestLevel;
}

void PanelShopWeaponsPlayer_1::RaiseStat(WeaponItem& weapon, Stat stat, int step) {
    const StatKey& stat_key = kStatKeys[static_cast<int>(stat)];
    (weapon.*stat_key.m_set)(step);
    Settings::SetInt(weapon.Name() + stat_key.m_key, step);
    if (m_text_blinks[static_cast<int>(stat)]) m_text_blinks[static_cast<int>(stat)]->Blink();
}

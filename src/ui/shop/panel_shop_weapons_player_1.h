#pragma once

#include <array>

#include "ui/shop/step_panel.h"
#include "ui/shop/weapon_rack.h"

class Image;
class TextBlink;

/// The second step of the shop: it sells weapons, their levels and player one's cartridges, and fills his three slots.
class PanelShopWeaponsPlayer_1 : public StepPanel {
public:
    /// Asks for a purchase to be confirmed: price, money, and what confirming does.
    using CallbackBuy = Event<int, int, Callback<>>;
    using CallbackSelectWeapon = WeaponRack::SlotQuestion;
    using CallbackBuyAmmoWeapon = WeaponRack::AmmoOffer;

    CallbackBuy OnBuyPanel;
    /// Coins were spent.
    Event<> OnUpdateMoney;
    CallbackSelectWeapon OnSelectWeapon;
    CallbackBuyAmmoWeapon OnBuyAmmoWeapon;

    PanelShopWeaponsPlayer_1() : m_rack(Constants::TypePlayer::PLAYERONE) {}

    void LoadAmmo() { m_rack.LoadAmmo(); }
    void SaveAmmo(Constants::TypeWeapon type_weapon) const { m_rack.SaveAmmo(type_weapon); }
    StatValue* GetStat(Constants::TypeWeapon type_weapon) { return m_rack.GetStat(type_weapon); }
    void LoadAllWeapons() { m_rack.LoadAllWeapons(Listing::Found); }
    void SelectSlot(int number);
    void UpdateAllShop();

    // The confirmed purchases.
    void BuyLevelWeapon();
    void BuyWeapons();

private:
    using Stat = WeaponRack::Stat;

    void OnCreate() override;
    void OnStart() override;

    void UpdateAvatar() const { m_rack.UpdateAvatar(); }
    void UpdateTextkName() const { m_rack.UpdateTextkName(); }
    void UpdateAmmo() { m_rack.UpdateAmmo(); }
    void UpdateTextPanel() const { m_rack.UpdateTextPanel(); }
    void UpdateProgressBarLevelWeapon() const;
    void UpdateInteractableButtonAdd() const;
    void UpdateButtonSelectedAndBuy();

    void Step(int step);
    void AskToBuy(int price, Callback<> purchase) const;
    void AskToBuyWeapon();
    void AskToLevelUp();
    bool CanLevelUp() const;
    /// Sets a stat's upgrade step, stores it and lights its text up.
    void RaiseStat(WeaponItem& weapon, Stat stat, int step);

    WeaponRack m_rack;
    std::array<Handle<TextBlink>, WeaponRack::kStatCount> m_text_blinks;
    Handle<Image> m_image_bar_lv_weapon;
    Handle<Button> m_button_add_lv_weapon;
    Handle<Object> m_button_select_weapons;
    Handle<Object> m_button_buy_weapons_for_gold;
    Handle<Object> m_image_lock;
};

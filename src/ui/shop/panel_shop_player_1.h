#pragma once

#include "ui/shop/character_roster.h"
#include "ui/shop/step_panel.h"

class Image;

/// The first step of the shop: it sells characters and their health, armour and speed, and chooses player one's.
/// Upgrades and ownership belong to the character, and so to both players.
class PanelShopPlayer_1 : public StepPanel {
public:
    /// Asks for a purchase to be confirmed: price, money, and what confirming does.
    using CallbackBuy = Event<int, int, Callback<>>;

    CallbackBuy OnBuyPanel;
    /// Coins were spent.
    Event<> OnUpdateMoney;

    void LoadAllCharacter() { m_roster.LoadAllCharacter(Listing::Found); }
    void UpdateAllShop();

    // The confirmed purchases.
    void BuyHealth();
    void BuyArmor();
    void BuySpeed();
    void BuyCharacter();

private:
    /// One of the three upgrades.
    struct Upgrade {
        int (BodyItem::*m_level)() const;
        void (BodyItem::*m_set_level)(int);
        int (BodyItem::*m_price)() const;
        const char* m_key;
    };
    static const Upgrade kHealth;
    static const Upgrade kArmor;
    static const Upgrade kSpeed;

    void OnCreate() override;
    void OnStart() override;

    void UpdateAvatar() const { m_roster.UpdateAvatar(); }
    void UpdateTextkName() const { m_roster.UpdateTextkName(); }
    void UpdateTextPanel() const { m_roster.UpdateTextPanel(); }
    void UpdateSuperWeaponIcon() const;
    void UpdateProgressBarHealth() const;
    void UpdateProgressBarArmor() const;
    void UpdateProgressBarSpeed() const;
    void UpdateInteractableButtonAdd() const;
    void UpdateButtonSelectedAndBuy();

    void Step(int step);
    void Select();
    void AskToBuy(int price, Callback<> purchase) const;
    void AskToBuyCharacter();
    void AskToUpgrade(const Upgrade& upgrade);
    void BuyUpgrade(const Upgrade& upgrade);
    void UpdateUpgradeBar(const Upgrade& upgrade, const Handle<Image>& bar) const;
    bool CanUpgrade(const Upgrade& upgrade) const;

    CharacterRoster m_roster{"CHARACTER_SELECTED"};

    Handle<Image> m_image_super_icon;
    Handle<Object> m_button_select_character;
    Handle<Object> m_button_buy_character_for_gold;
    Handle<Object> m_image_lock;
    Handle<Image> m_image_bar_lv_health;
    Handle<Image> m_image_bar_lv_armor;
    Handle<Image> m_image_bar_lv_speed;
    Handle<Button> m_button_add_lv_health;
    Handle<Button> m_button_add_lv_armor;
    Handle<Button> m_button_add_lv_speed;
};

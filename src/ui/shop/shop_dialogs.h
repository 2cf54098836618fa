#pragma once

#include "ui/panels/sliding_panel.h"

class Picture;
class StatValue;
class WeaponItem;

/// A small question of the shop, which rises over a dimmed screen and carries on upwards. It holds nothing of the
/// game: it shows what it is given and hands the answer to whoever asked. Once it has begun to leave it takes no
/// press, so a double tap can't answer twice.
class ShopDialog : public SlidingPanel {
protected:
    explicit ShopDialog(float dim_alpha);

    void OnCreate() override;
};

/// Asks whether to pay a price.
class PanelBuyDialog : public ShopDialog {
public:
    PanelBuyDialog() : ShopDialog(0.8f) {}

    /// The callback makes the purchase; it is offered only when the money covers the price.
    void ShowPanel(int price, int money, Callback<> callback);
    using ShopDialog::ShowPanel;

private:
    void OnCreate() override;
    void Buy();

    Handle<Button> m_button_buy;
    Callback<> m_callback;
};

/// Sells clips of one weapon's cartridges, one after another, for as long as the wallet and the pouch allow.
class PanelBuyAmmo : public ShopDialog {
public:
    PanelBuyAmmo() : ShopDialog(0.6f) {}

    /// The pool must outlast the dialog. The callback is given the cartridges of one clip, and pays for them.
    void ShowPanel(const WeaponItem& item, const StatValue& ammo, Callback<int> callback);
    using ShopDialog::ShowPanel;

    /// What one clip costs.
    static int ClipCost(const WeaponItem& item);
    /// Whether one more clip is affordable and fits.
    static bool CanBuyClip(const WeaponItem& item, const StatValue& ammo, int money);

private:
    void OnCreate() override;
    void Buy();
    void UpdateButtonBuy();

    Handle<Button> m_button_buy;
    const WeaponItem* m_item = nullptr;
    const StatValue* m_ammo = nullptr;
    Callback<int> m_callback;
};

/// Asks which of the three slots a weapon goes into.
class PanelSelectWeapon : public ShopDialog {
public:
    PanelSelectWeapon() : ShopDialog(0.8f) {}

    /// Shows what the slots hold now. The callback is given the slot, from 0.
    void ShowPanel(const Picture* s1, const Picture* s2, const Picture* s3, Callback<int> callback);
    using ShopDialog::ShowPanel;

private:
    void OnCreate() override;

    Callback<int> m_callback;
};

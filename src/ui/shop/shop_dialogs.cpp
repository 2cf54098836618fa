/*
 * Runs the questions that the shop raises over its screen. A ShowPanel with arguments keeps the
 * asker's callback, fills in texts or pictures and then slides the panel in; a press hands the
 * answer to that callback. The purchase and slot dialogs give their callback up with the first
 * answer and leave, while the ammo dialog keeps its own and stays for another clip. No money is
 * taken here: that is the callback's work.
 */
#include "ui/shop/shop_dialogs.h"

#include <fmt/core.h>

#include "core/constants.h"
#include "core/items/weapon_item.h"
#include "platform/numbers.h"
#include "platform/scene/object.h"
#include "platform/services/settings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"

ShopDialog::ShopDialog(float dim_alpha)
    : SlidingPanel({.m_start_position{0, -3000},
                    .m_hide_position{0, 3000},
                    .m_time_move = 0.3f,
                    .m_dimmer = "Fade",
                    .m_dim_alpha = dim_alpha,
                    .m_dim_clock = Tween::Clock::Game},
                   {.m_deaf_when_leaving = true}) {}

void ShopDialog::OnCreate() {
    SlidingPanel::OnCreate();
    OnClick("Panel/ButtonBack", [this] { HidePanel(); });
}

void PanelBuyDialog::ShowPanel(int price, int money, Callback<> callback) {
    m_callback = std::move(callback);
    SetText("Panel/TextCost", fmt::format("{}", price));
    m_button_buy->SetInteractable(money >= price);
    ShowPanel();
}

void PanelBuyDialog::OnCreate() {
    ShopDialog::OnCreate();
    m_button_buy = &OnClick("Panel/ButtonBuy", [this] { Buy(); });
}

// The callback is moved out before it runs, so a second call finds none and only hides the panel.
void PanelBuyDialog::Buy() {
    // A purchase is made once for each time that it was offered.
    if (const Callback<> callback = std::exchange(m_callback, {})) callback();
    HidePanel();
}

void PanelBuyAmmo::ShowPanel(const WeaponItem& item, const StatValue& ammo, Callback<int> callback) {
    m_item = &item;
    m_ammo = &ammo;
    m_callback = std::move(callback);
    SetText("Panel/TextAmmo", fmt::format("{}", item.GetClipSize()));
    SetText("Panel/TextCost", fmt::format("{}", ClipCost(item)));
    UpdateButtonBuy();
    ShowPanel();
}

// The product is formed in 64 bits, because 30 cartridges at 100000000 each make 3000000000, more
// than a 32-bit int holds. Only then is it narrowed.
int PanelBuyAmmo::ClipCost(const WeaponItem& item) {
    return Saturated(std::int64_t{item.GetClipSize()} * item.GetBulletCost());
}

// The whole clip has to fit: with 80 of 100 cartridges a clip of 30 is refused, with 70 it just
// fits.
bool PanelBuyAmmo::CanBuyClip(const WeaponItem& item, const StatValue& ammo, int money) {
    return money >= ClipCost(item) && ammo.CurrValue() + static_cast<float>(item.GetClipSize()) <= ammo.BaseValue();
}

void PanelBuyAmmo::OnCreate() {
    ShopDialog::OnCreate();
    m_button_buy = &OnClick("Panel/ButtonBuy", [this] { Buy(); });
}

void PanelBuyAmmo::Buy() {
    if (!m_item || !m_ammo) return;
    // The callback pays first, so the button is then judged by the new wallet and pool.
    if (m_callback) m_callback(m_item->GetClipSize());
    UpdateButtonBuy();
}

// Reads both pointers unchecked, so ShowPanel must have set them.
void PanelBuyAmmo::UpdateButtonBuy() {
    m_button_buy->SetInteractable(CanBuyClip(*m_item, *m_ammo, Settings::GetInt(Constants::MONEY)));
}

void PanelSelectWeapon::ShowPanel(const Picture* s1, const Picture* s2, const Picture* s3, Callback<int> callback) {
    m_callback = std::move(callback);
    const Picture* const sprites[] = {s1, s2, s3};
    for (int slot = 0; slot < Constants::MAX_WEAPONS; ++slot) {
        // Slots count from 0 but widgets from 1: slot 0 is drawn on ButtonSlot_1.
        Owner().Require<Image>(fmt::format("Panel/ButtonSlot_{}/Image", slot + 1)).SetImage(sprites[slot]);
    }
    ShowPanel();
}

void PanelSelectWeapon::OnCreate() {
    ShopDialog::OnCreate();
    for (int slot = 0; slot < Constants::MAX_WEAPONS; ++slot) {
        OnClick(fmt::format("Panel/ButtonSlot_{}", slot + 1), [this, slot] {
            if (const Callback<int> callback = std::exchange(m_callback, {})) callback(slot);
            HidePanel();
        });
    }
}

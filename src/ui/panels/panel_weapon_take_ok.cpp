/*
 * Fills a panel with a weapon's picture, name and figures, and slides it in while game time stands
 * still. `Show` stores the pointer first because `UpdateUI` draws from that member. The panel
 * doesn't own the weapon, which must stay alive for as long as redraws may come.
 */
#include "ui/panels/panel_weapon_take_ok.h"

#include "core/items/weapon_item.h"
#include "platform/numbers.h"
#include "platform/scene/object.h"
#include "platform/widgets/image.h"

PanelWeaponTakeOk::PanelWeaponTakeOk()
    : SlidingPanel(
          {.m_start_position{8000, 0}, .m_hide_position{-8000, 0}, .m_time_move = 0.5f, .m_dimmer = "ImageFade"},
          {.m_stops_time = true}) {}

void PanelWeaponTakeOk::Show(const WeaponItem* weapon_item, Callback<> callback) {
    m_weapon_item = weapon_item;
    // Drawn before the show, so that the panel doesn't slide in with the previous weapon on it.
    UpdateUI();
    ShowPanel(std::move(callback));
}

void PanelWeaponTakeOk::UpdateUI() {
    // Without a weapon, the texts and the picture stay as they were.
    if (!m_weapon_item) return;
    const WeaponItem& weapon = *m_weapon_item;
    // A melee weapon gets a dash in the rows that go through here. Damage bypasses it and shows a
    // number for both kinds.
    const auto for_guns = [&](float value, std::string_view pattern) {
        return weapon.IsMelee() ? "-" : FormatNumber(value, pattern);
    };

    Owner().Require<Image>("Panel/ImageBgWeapons/ImageAvatar").SetImage(weapon.Icon());
    SetText("Panel/ImageBgNameWeapon/Text", weapon.Name());
    SetText("Panel/TextDamage", FormatNumber(weapon.GetDamage()));
    SetText("Panel/TextFireRate", for_guns(weapon.GetFireRate(), "0.00"));
    SetText("Panel/TextCritical", for_guns(weapon.GetCritical(), "0.00"));
    SetText("Panel/TextAccuracy", for_guns(weapon.GetAccuracyView(), "0"));
    SetText("Panel/TextClipSize", for_guns(static_cast<float>(weapon.GetClipSize()), "0"));
    SetText("Panel/TextPierceArmor", for_guns(weapon.GetPierceArmor(), "0.00"));
    SetText("Panel/TextReloadSpeed", for_guns(weapon.GetReloadSpeed(), "0.00"));
}

void PanelWeaponTakeOk::OnCreate() {
    SlidingPanel::OnCreate();
    OnClick("Panel/ButtonPlay", [this] { HidePanel(); });
}

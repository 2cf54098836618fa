/*
 * The icon is filled from two sides: by CurrGunChanged events that Hears lets through, and by one
 * direct look at the weapon manager once the player is found. A press changes no picture here. It
 * broadcasts a request, and the icon follows when a CurrGunChanged event comes back.
 */
#include "ui/hud/button_weapons_change.h"

#include "core/events.h"
#include "core/weapons/weapon_manager.h"
#include "platform/graphics/picture.h"
#include "platform/resources/fields.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "ui/hud/gauge.h"

void AbstractButtonWeaponsChange::Describe(Fields& fields) { fields("m_sprite_arm", m_sprite_arm); }

void AbstractButtonWeaponsChange::CurrGunChanged(const WeaponItem* item, Constants::TypePlayer type_player) {
    if (Hears(type_player)) ShowIcon(item);
}

void AbstractButtonWeaponsChange::OnCreate() {
    m_image_icon = &Owner().Require<Image>(".");
    m_button_weapons_changed = &Owner().Require<Button>(".");
    WhileAlive(m_button_weapons_changed->Clicked.Listen([this] { AskForNext(); }));
}

void AbstractButtonWeaponsChange::OnEnable() {
    WhileEnabled(events::CurrGunChanged.Listen(
        [this](WeaponItem* item, Constants::TypePlayer type_player) { CurrGunChanged(item, type_player); }));
}

void AbstractButtonWeaponsChange::ShowIcon(const WeaponItem* item) {
    m_image_icon->SetImage(item ? item->Icon() : m_sprite_arm);
}

void ButtonWeaponsChange::Describe(Fields& fields) {
    AbstractButtonWeaponsChange::Describe(fields);
    fields("m_type_player", m_type_player);
}

void ButtonWeaponsChange::OnStart() { Run(ShowWhenFound()); }

void ButtonWeaponsChange::AskForNext() { events::NextWeapons.Broadcast(m_type_player); }

Routine ButtonWeaponsChange::ShowWhenFound() {
    // The test stores the manager as it looks, so the pointer is set by the time the wait ends.
    Routine search = WaitForPlayer([this] {
        m_weapon_manager = m_type_player == Constants::TypePlayer::PLAYERONE ? WeaponManager::m_weapon_mg_one
                                                                             : WeaponManager::m_weapon_mg_two;
        return m_weapon_manager != nullptr;
    });
    co_await std::move(search);
    // A weapon taken up before this widget listened sends no further event, so the current one is
    // read directly.
    ShowIcon(m_weapon_manager->GetCurrWeapoItem());
}

/*
 * Keeps one stored setting per weapon that says whether a chest has given it, and shows the chest
 * accordingly. Creation reads the setting; Interact writes it, announces the weapon and ends the
 * offer. The monologue beside the chest reads the same setting.
 */
#include "level/props/chests_weapon.h"

#include "core/events.h"
#include "core/items/weapon_item.h"
#include "core/services/sounds.h"
#include "platform/animation/animator.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/sprite.h"
#include "platform/resources/fields.h"
#include "platform/services/settings.h"

namespace {

constexpr std::string_view kHideSuffix = "hide";
constexpr int kHidden = 1;
constexpr int kFound = 0;
constexpr float kLowestPitch = 0.8f;

}  // namespace

// A weapon named "Rifle" is stored under "Riflehide". Renaming a weapon therefore makes it count
// as hidden again.
std::string ChestsWeapon::HideKey(const WeaponItem& weapon) { return weapon.Name() + std::string(kHideSuffix); }

bool ChestsWeapon::IsFound(const WeaponItem& weapon) { return Settings::GetInt(HideKey(weapon), kHidden) == kFound; }

void ChestsWeapon::SetSpriteChest(bool is_open) {
    m_sprite_renderer->SetImage(is_open ? m_sprite_open : m_sprite_close);
    m_animator->Play(is_open ? "Open" : "Close");
}

void ChestsWeapon::Describe(Fields& fields) {
    fields("m_weapon_item", m_weapon_item);
    fields.Require("m_sprite_open", m_sprite_open);
    fields.Require("m_sprite_close", m_sprite_close);
    fields.Require("m_sprite_renderer", m_sprite_renderer);
    fields("m_sound_chest_open", m_sound_chest_open);
    fields.Require("m_animator", m_animator);
}

void ChestsWeapon::OnCreate() {
    // A chest without a weapon counts as taken. It starts open and HasOffer stays false, so
    // Interact, which dereferences the weapon, is not reached from OnFrame.
    m_is_take = !m_weapon_item || IsFound(*m_weapon_item);
    SetSpriteChest(m_is_take);
}

void ChestsWeapon::Interact() {
    m_is_take = true;
    events::PanelWeaponTakeOk.Broadcast(m_weapon_item);
    Settings::SetInt(HideKey(*m_weapon_item), kFound);
    Settings::Save();
    SetSpriteChest(true);
    Deactivate();
    sounds::Restart(m_sound_chest_open, kLowestPitch);
}

void ChestsMonologWeaponIsHide::Describe(Fields& fields) { fields("m_weapon_item", m_weapon_item); }

void ChestsMonologWeaponIsHide::OnCreate() {
    // Tested once, at creation.
    if (!m_weapon_item || ChestsWeapon::IsFound(*m_weapon_item)) Owner().SetActive(false);
}

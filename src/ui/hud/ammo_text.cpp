/*
 * Copies a weapon manager's ammunition text into the Text on the same object every frame;
 * subclasses supply the words through CurrentText.
 */
#include "ui/hud/ammo_text.h"

#include "core/weapons/weapon_manager.h"
#include "platform/resources/fields.h"
#include "platform/widgets/text.h"

void AbstractAmmoText::OnCreate() { m_text = &Owner().Require<Text>("."); }

void AbstractAmmoText::OnFrame() {
    if (std::optional<std::string> text = CurrentText()) m_text->SetText(*text);
}

void AmmoText::Describe(Fields& fields) { fields("m_type_player", m_type_player); }

std::optional<std::string> AmmoText::CurrentText() const {
    // Looked up afresh on each call, so a manager that appears late is picked up. Any value other
    // than PLAYERONE means player two.
    WeaponManager* manager = m_type_player == Constants::TypePlayer::PLAYERONE ? WeaponManager::GetWeaponMG_ONE()
                                                                               : WeaponManager::GetWeaponMG_TWO();
    if (!manager) return std::nullopt;
    return manager->GetCurrAmmoText();
}

/*
 * Sets the tint once, at the start, so a flag stored later does not recolour the icon.
 */
#include "ui/hud/check_take_weapons.h"

#include <string>

#include "core/items/weapon_item.h"
#include "platform/resources/fields.h"
#include "platform/services/settings.h"
#include "platform/widgets/image.h"

void CheckTakeWeapons::Describe(Fields& fields) {
    fields("m_weapon_item", m_weapon_item);
    fields("m_red", m_red);
    fields("m_green", m_green);
}

void CheckTakeWeapons::OnStart() {
    m_image = &Owner().Require<Image>(".");
    if (!m_weapon_item) return;
    // With nothing stored the flag reads as 1 and the icon turns m_red; a stored 0 gives m_green.
    const bool is_hidden = Settings::GetInt(m_weapon_item->Name() + "hide", 1) != 0;
    m_image->SetColor(is_hidden ? m_red : m_green);
}

/*
 * Asks the local weapons manager afresh on each call, and yields no text while there is none.
 */
#include "net/net_ammo_text.h"

#include "net/net_weapons_manager.h"

std::optional<std::string> NetAmmoText::CurrentText() const {
    NetWeaponsManager* weapons = NetWeaponsManager::m_weapon_mg;
    if (!weapons) return std::nullopt;
    return weapons->GetCurrAmmoText();
}

#include "net/net_ammo_box.h"

#include "net/net_weapons_manager.h"

bool NetAmmoBox::player_collision(NetWeaponsManager& weapon_manager) {
    std::string text;
    for (int slot = 0; slot < NetWeaponsManager::MAX_WEAPONS; ++slot) {
        const WeaponItem* weapon = weapon_manager.GetWeaponItem(slot);
        if (!weapon || weapon->IsMelee()) continue;
        const std::optional<Supply> supply = SupplyFor(weapon->GetTypeWeapon());
        weapon_manager.AddAmmo(slot, supply ? supply->m_amount : 0);
        if (supply) text += supply->m_line;
    }
    Hand(text);
    return true;
}

// Without a player of its own the device can serve nobody, and the box lies there, spent.
void NetAmmoBox::Open() {
    if (NetWeaponsManager* own = NetWeaponsManager::m_weapon_mg) player_collision(*own);
    m_is_activate = true;
}

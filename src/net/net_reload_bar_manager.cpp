/*
 * Feeds the reload bar from the synced magazine of this device's own player; the manager must be
 * set before the fill is asked for.
 */
#include "net/net_reload_bar_manager.h"

#include "net/net_weapons_manager.h"
#include "ui/hud/gauge.h"

const AbstractWeaponManager* NetReloadBarManager::Manager() const { return NetWeaponsManager::m_weapon_mg; }

float NetReloadBarManager::MagazineFill() const {
    const NetWeaponsManager& weapons = *NetWeaponsManager::m_weapon_mg;
    const int capacity = weapons.GetCurrMagazineMax();
    // A capacity of 0 gives an empty bar and is not divided by.
    return capacity > 0 ? FillOf(static_cast<float>(weapons.GetCurrMagazine()), static_cast<float>(capacity)) : 0;
}

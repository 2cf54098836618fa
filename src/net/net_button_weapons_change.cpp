/*
 * Broadcasts a request tagged with the local weapons manager's net id, if there is one.
 */
#include "net/net_button_weapons_change.h"

#include "core/events.h"
#include "net/net_weapons_manager.h"

void NetButtonWeaponsChange::AskForNext() {
    if (const NetWeaponsManager* weapons = NetWeaponsManager::m_weapon_mg)
        events::NetNextWeapons.Broadcast(weapons->NetId());
}

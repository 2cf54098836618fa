/*
 * Reads and writes one player's weapon slots and selection as settings, under keys that share the
 * player's prefix.
 */
#include "core/weapons/stored_loadout.h"

#include "core/items/weapon_item.h"
#include "platform/services/settings.h"

bool StoredLoadout::IsMissing() const {
    for (int slot = 0; IsSlot(slot); ++slot) {
        // An emptied slot still has its key, so a player who gave up every weapon does not count
        // as new.
        if (Settings::HasKey(NameKey(slot))) return false;
    }
    return true;
}

WeaponItem* StoredLoadout::LoadSlot(int slot) const {
    WeaponItem* weapon = WeaponItem::Find(Settings::GetString(NameKey(slot), kEmpty));
    if (weapon) weapon->SetLevel(Settings::GetInt(LevelKey(slot)));
    return weapon;
}

void StoredLoadout::SaveSlot(int slot, const WeaponItem* weapon) const {
    Settings::SetString(NameKey(slot), weapon ? weapon->Name() : kEmpty);
    // The -1 overwrites the level of the weapon that was there before.
    Settings::SetInt(LevelKey(slot), weapon ? weapon->Level() : -1);
}

int StoredLoadout::LoadSelection() const {
    const int slot = Settings::GetInt(m_pl_type + Constants::WEAPON_CURR);
    return IsSlot(slot) ? slot : 0;
}

void StoredLoadout::SaveSelection(int slot) const { Settings::SetInt(m_pl_type + Constants::WEAPON_CURR, slot); }

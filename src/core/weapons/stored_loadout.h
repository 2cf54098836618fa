#pragma once

#include <string>

#include "core/constants.h"

class WeaponItem;

/// One player's three weapon slots in the stored settings.
class StoredLoadout {
public:
    /// The name that an empty slot stores.
    static constexpr char kEmpty[] = "null";

    explicit StoredLoadout(Constants::TypePlayer player)
        : m_pl_type(player == Constants::TypePlayer::PLAYERTWO ? Constants::PL_2 : Constants::PL_1) {}

    /// With which all the keys of this player begin.
    const std::string& Prefix() const { return m_pl_type; }
    std::string NameKey(int slot) const { return m_pl_type + Constants::WEAPON_NAME_SLOT + std::to_string(slot); }
    std::string LevelKey(int slot) const { return m_pl_type + Constants::WEAPON_LEVEL_SLOT + std::to_string(slot); }

    /// No slot was ever stored, not even as empty.
    bool IsMissing() const;
    /// The slot's weapon, set to the slot's level; null for an empty slot or an unknown name.
    WeaponItem* LoadSlot(int slot) const;
    void SaveSlot(int slot, const WeaponItem* weapon) const;

    /// The selected slot; the first when none is stored, or one that does not exist.
    int LoadSelection() const;
    void SaveSelection(int slot) const;

    static bool IsSlot(int slot) { return slot >= 0 && slot < Constants::MAX_WEAPONS; }

private:
    std::string m_pl_type;
};

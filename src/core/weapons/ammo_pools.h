#pragma once

#include <string>

#include "core/constants.h"
#include "core/stats/stat_value.h"

/// The cartridges that a player carries besides those in his magazines, by weapon class. A pool's base value is its
/// capacity.
struct AmmoPools {
    /// Null for a type without a pool.
    StatValue* GetStat(Constants::TypeWeapon type);
    StatValue* GetStat(StatType type);

    /// Takes a player's stored counts, and stores a starting count where there is none.
    void Load(const std::string& prefix);
    void Save(const std::string& prefix, Constants::TypeWeapon type) const;
    void Save(const std::string& prefix, StatType type) const;

    StatValue m_ammo_arm{StatType::AMMO_ARM};  ///< never filled
    StatValue m_ammo_pistol{Constants::MAX_AMMO_PISTOL, StatType::AMMO_PISTOL};
    StatValue m_ammo_rifle{Constants::MAX_AMMO_RIFLE, StatType::AMMO_RIFLE};
    StatValue m_ammo_smg{Constants::MAX_AMMO_SMG, StatType::AMMO_SMG};
    StatValue m_ammo_laser{Constants::MAX_AMMO_LASER, StatType::AMMO_LASER};
    StatValue m_ammo_rocket{Constants::MAX_AMMO_ROCKET, StatType::AMMO_ROCKET};
    StatValue m_ammo_sniper{Constants::MAX_AMMO_SNIPER, StatType::AMMO_SNIPER};
    StatValue m_ammo_shotgun{Constants::MAX_AMMO_SHOOTGUN, StatType::AMMO_SHOTGUN};
};

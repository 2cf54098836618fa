/*
 * Finds, loads and saves a player's ammunition pools through one table, whose rows tie a weapon
 * type to its stat, its pool, its settings key and its starting count. Calls by weapon type are
 * first turned into a stat type, so both kinds end in the same lookup.
 */
#include "core/weapons/ammo_pools.h"

#include <algorithm>

#include "platform/numbers.h"
#include "platform/services/settings.h"

namespace {

using Constants::TypeWeapon;

struct Kind {
    TypeWeapon m_weapon;
    StatType m_stat;
    // A pointer to a member, not to a pool, so that one constant table serves each AmmoPools
    // object.
    StatValue AmmoPools::*m_pool;
    const char* m_key = nullptr;  ///< none for a pool that is not stored
    int m_first_count = 0;
};

// Rows are found by value, so their order is free. A pool without a row can be neither looked up
// nor stored.
constexpr Kind kKinds[] = {
    {TypeWeapon::ARM, StatType::AMMO_ARM, &AmmoPools::m_ammo_arm},
    {TypeWeapon::PISTOL, StatType::AMMO_PISTOL, &AmmoPools::m_ammo_pistol, Constants::AMMO_PISTOL, 120},
    {TypeWeapon::RIFLE, StatType::AMMO_RIFLE, &AmmoPools::m_ammo_rifle, Constants::AMMO_RIFLE, 120},
    {TypeWeapon::SMG, StatType::AMMO_SMG, &AmmoPools::m_ammo_smg, Constants::AMMO_SMG, 120},
    {TypeWeapon::LASER, StatType::AMMO_LASER, &AmmoPools::m_ammo_laser, Constants::AMMO_LASER, 100},
    {TypeWeapon::ROCKET, StatType::AMMO_ROCKET, &AmmoPools::m_ammo_rocket, Constants::AMMO_ROCKET, 10},
    {TypeWeapon::SNIPER, StatType::AMMO_SNIPER, &AmmoPools::m_ammo_sniper, Constants::AMMO_SNIPER, 30},
    {TypeWeapon::SHOOTGUN, StatType::AMMO_SHOTGUN, &AmmoPools::m_ammo_shotgun, Constants::AMMO_SHOTGUN, 50},
};

StatType StatOf(TypeWeapon type) {
    const Kind* kind = std::ranges::find(kKinds, type, &Kind::m_weapon);
    // An unknown weapon becomes NONE, for which the table has no row, so GetStat returns null and
    // Save does nothing.
    return kind == std::end(kKinds) ? StatType::NONE : kind->m_stat;
}

const Kind* KindOf(StatType type) {
    const Kind* kind = std::ranges::find(kKinds, type, &Kind::m_stat);
    return kind == std::end(kKinds) ? nullptr : kind;
}

}  // namespace

StatValue* AmmoPools::GetStat(TypeWeapon type) { return GetStat(StatOf(type)); }

StatValue* AmmoPools::GetStat(StatType type) {
    const Kind* kind = KindOf(type);
    return kind ? &(this->*kind->m_pool) : nullptr;
}

void AmmoPools::Load(const std::string& prefix) {
    for (const Kind& kind : kKinds) {
        if (!kind.m_key) continue;
        const std::string key = prefix + kind.m_key;
        // The starting count applies only while the key is absent: a new player's pistol pool gets
        // 120, but a stored 0 stays 0.
        if (!Settings::HasKey(key)) Settings::SetInt(key, kind.m_first_count);
        (this->*kind.m_pool).SetCurrValue(static_cast<float>(Settings::GetInt(key)));
    }
}

void AmmoPools::Save(const std::string& prefix, TypeWeapon type) const { Save(prefix, StatOf(type)); }

void AmmoPools::Save(const std::string& prefix, StatType type) const {
    const Kind* kind = KindOf(type);
    // The prefix must be the one given to Load, or the count lands under another key. Settings
    // hold whole numbers, so a fraction is not kept.
    if (kind && kind->m_key) Settings::SetInt(prefix + kind->m_key, Truncated((this->*kind->m_pool).CurrValue()));
}

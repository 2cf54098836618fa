#include "level/pickups/ammo_box.h"

#include <fmt/core.h>

#include "core/events.h"
#include "core/player/player_stat.h"
#include "core/weapons/weapon_manager.h"
#include "platform/physics/collider.h"
#include "platform/resources/fields.h"
#include "platform/scene/cues.h"
#include "platform/scene/pool.h"

using Constants::TypeWeapon;

namespace {

/// The kinds of weapon that take cartridges, with their pools and the names that the floating text gives them.
struct Kind {
    TypeWeapon m_weapon;
    StatType m_pool;
    std::string_view m_label;
};

constexpr Kind kKinds[] = {
    {TypeWeapon::PISTOL, StatType::AMMO_PISTOL, "PISTOL"},
    {TypeWeapon::RIFLE, StatType::AMMO_RIFLE, "RIFLE"},
    {TypeWeapon::SMG, StatType::AMMO_SMG, "SMG"},
    {TypeWeapon::LASER, StatType::AMMO_LASER, "LASER"},
    {TypeWeapon::ROCKET, StatType::AMMO_ROCKET, "ROCKET"},
    {TypeWeapon::SNIPER, StatType::AMMO_SNIPER, "SNIPER"},
    {TypeWeapon::SHOOTGUN, StatType::AMMO_SHOTGUN, "SHOTGUN"},
};

WeaponManager* WeaponsOf(PlayerStat* player) { return player ? player->Owner().Get<WeaponManager>() : nullptr; }

}  // namespace

bool AmmoBox::player_collision(WeaponManager& weapon_manager) {
    std::string text;
    for (int slot = 0; slot < Constants::MAX_WEAPONS; ++slot) {
        const StatValue* pool = weapon_manager.GetAmmo(slot);
        if (!pool || pool->getStatType() == StatType::AMMO_ARM) continue;
        const std::optional<Supply> supply = SupplyFor(pool->getStatType());
        weapon_manager.AddAmmo(pool->getStatType(), supply ? supply->m_amount : 0);
        if (supply) text += supply->m_line;
    }
    if (text.empty()) return false;
    Hand(text);
    return true;
}

void AmmoBox::destroy_object() { Pool::Despawn(Owner()); }

void AmmoBox::Describe(Fields& fields) {
    fields("m_ammo_pistol", m_ammo_pistol);
    fields("m_ammo_rifle", m_ammo_rifle);
    fields("m_ammo_smg", m_ammo_smg);
    fields("m_ammo_sniper", m_ammo_sniper);
    fields("m_ammo_shotgun", m_ammo_shotgun);
    fields("m_ammo_laser", m_ammo_laser);
    fields("m_ammo_rocket", m_ammo_rocket);
    fields("m_shine", m_shine);
}

void AmmoBox::ListCues(Cues& cues) {
    cues("destroy_object", [this] { destroy_object(); });
}

void AmmoBox::OnTriggerEnter(Collider& other) { Touch(other.Owner()); }

void AmmoBox::OnCollisionEnter(const Collision& collision) { Touch(collision.m_other.Owner()); }

std::optional<AmmoBox::Supply> AmmoBox::SupplyFor(TypeWeapon type) const {
    const Kind* kind = std::ranges::find(kKinds, type, &Kind::m_weapon);
    return kind == std::end(kKinds) ? std::nullopt : SupplyFor(kind->m_pool);
}

std::optional<AmmoBox::Supply> AmmoBox::SupplyFor(StatType pool) const {
    const Kind* kind = std::ranges::find(kKinds, pool, &Kind::m_pool);
    if (kind == std::end(kKinds)) return std::nullopt;
    const int amount = [&] {
        switch (kind->m_weapon) {
            case TypeWeapon::PISTOL: return m_ammo_pistol;
            case TypeWeapon::RIFLE: return m_ammo_rifle;
            case TypeWeapon::SMG: return m_ammo_smg;
            case TypeWeapon::LASER: return m_ammo_laser;
            case TypeWeapon::ROCKET: return m_ammo_rocket;
            case TypeWeapon::SNIPER: return m_ammo_sniper;
            default: return m_ammo_shotgun;
        }
    }();
    return Supply{amount, fmt::format("{} + {}\n", kind->m_label, amount)};
}

void AmmoBox::Hand(std::string_view text) {
    events::TxGL.Broadcast(Owner().Position(), text);
    Pool::SpawnAt(m_shine, Owner());
    destroy_object();
}

// Player one's weapons come first, and when he can't use the box his partner does not get it either.
void AmmoBox::Open() {
    if (WeaponManager* first = WeaponsOf(PlayerStat::m_player_stat_one); first && !player_collision(*first)) return;
    if (Constants::IS_TWO_PLAYER) {
        if (WeaponManager* second = WeaponsOf(PlayerStat::m_player_stat_two); second && !player_collision(*second)) {
            return;
        }
    }
    m_is_activate = true;
}

void AmmoBox::Touch(const Object& other) {
    if (!m_is_activate && other.HasTag("Player")) Open();
}

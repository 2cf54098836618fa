/*
 * Turns a player's touch into ammunition for the weapons in the slots. Triggers and collisions
 * both end in Touch, which runs Open once a player is recognised; Open tries each player's
 * WeaponManager through player_collision. That walks the slots, looks every pool up in one table
 * and, if any row matched, calls Hand to show the text, spawn the shine and despawn the box.
 */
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

WeaponManager* WeaponsOf(PlayerStat* player) { return player ? player->Owner().Get<WeaponManager>() : nullptr; }

}  // namespace

// Each row points at a member rather than holding a number, so the static table serves all boxes
// while the amounts stay per box. SupplyFor searches it by weapon or by pool.
const AmmoBox::Kind AmmoBox::kKinds[] = {
    {TypeWeapon::PISTOL, StatType::AMMO_PISTOL, &AmmoBox::m_ammo_pistol, "PISTOL"},
    {TypeWeapon::RIFLE, StatType::AMMO_RIFLE, &AmmoBox::m_ammo_rifle, "RIFLE"},
    {TypeWeapon::SMG, StatType::AMMO_SMG, &AmmoBox::m_ammo_smg, "SMG"},
    {TypeWeapon::LASER, StatType::AMMO_LASER, &AmmoBox::m_ammo_laser, "LASER"},
    {TypeWeapon::ROCKET, StatType::AMMO_ROCKET, &AmmoBox::m_ammo_rocket, "ROCKET"},
    {TypeWeapon::SNIPER, StatType::AMMO_SNIPER, &AmmoBox::m_ammo_sniper, "SNIPER"},
    {TypeWeapon::SHOOTGUN, StatType::AMMO_SHOTGUN, &AmmoBox::m_ammo_shotgun, "SHOTGUN"},
};

bool AmmoBox::player_collision(WeaponManager& weapon_manager) {
    std::string text;
    for (int slot = 0; slot < Constants::MAX_WEAPONS; ++slot) {
        const StatValue* pool = weapon_manager.GetAmmo(slot);
        // Empty slots and the AMMO_ARM pool are passed over before any lookup.
        if (!pool || pool->getStatType() == StatType::AMMO_ARM) continue;
        const std::optional<Supply> supply = SupplyFor(pool->getStatType());
        weapon_manager.AddAmmo(pool->getStatType(), supply ? supply->m_amount : 0);
        if (supply) text += supply->m_line;
    }
    // No line of text means that no slot matched a row, so the box is left in place and the caller
    // hears false.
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
    return SupplyOf(std::ranges::find(kKinds, type, &Kind::m_weapon));
}

std::optional<AmmoBox::Supply> AmmoBox::SupplyFor(StatType pool) const {
    return SupplyOf(std::ranges::find(kKinds, pool, &Kind::m_pool));
}

std::optional<AmmoBox::Supply> AmmoBox::SupplyOf(const Kind* kind) const {
    // A failed search yields the end of the table, which must not be dereferenced.
    if (kind == std::end(kKinds)) return std::nullopt;
    const int amount = this->*kind->m_amount;
    // With the default amount, the pistol row gives 100 and the line "PISTOL + 100".
    return Supply{amount, fmt::format("{} + {}\n", kind->m_label, amount)};
}

void AmmoBox::Hand(std::string_view text) {
    events::TxGL.Broadcast(Owner().Position(), text);
    Pool::SpawnAt(m_shine, Owner());
    destroy_object();
}

// Player one's weapons come first, and when he can't use the box his partner does not get it either.
void AmmoBox::Open() {
    // A missing player, or one without a WeaponManager, is skipped rather than counted as a
    // refusal.
    if (WeaponManager* first = WeaponsOf(PlayerStat::m_player_stat_one); first && !player_collision(*first)) return;
    if (Constants::IS_TWO_PLAYER) {
        if (WeaponManager* second = WeaponsOf(PlayerStat::m_player_stat_two); second && !player_collision(*second)) {
            return;
        }
    }
    // Reached only without a refusal; from here Touch ignores the box until OnEnable clears the
    // flag.
    m_is_activate = true;
}

void AmmoBox::Touch(const Object& other) {
    if (!m_is_activate && other.HasTag("Player")) Open();
}

/*
 * Arms a player with the weapon in a slot and prepares the packet for his shots and blows. Wield
 * is the centre: it exchanges modifiers, has Arm write the weapon's numbers into the stats and the
 * packet, puts the gun in hand and subscribes to its shots. RollShot and PrepareBlow read the
 * stats back with their modifiers, so they need a current weapon that has been through Wield.
 */
#include "core/weapons/abstract_weapon_manager.h"

#include "core/events.h"
#include "core/player/abstract_player_stat.h"
#include "core/player/arm_kick.h"
#include "core/services/sounds.h"
#include "core/weapons/abstract_gun.h"
#include "core/weapons/stored_loadout.h"
#include "platform/numbers.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/random.h"

namespace {

using Constants::TypeWeapon;

/// The share of its damage that a shot may fall short by.
constexpr float kWeakestShot = 0.3f;
// A critical hit adds so many times its damage.
constexpr float kLeastCriticalBonus = 2;
constexpr float kMostCriticalBonus = 3;

constexpr float kLowestReloadPitch = 0.9f;

// Each damage type has its own stat, so the weapon decides which one is set and later read.
StatValue* DamageStatFor(const WeaponItem& weapon, AbstractPlayerStat& player) {
    return player.GetStat(Constants::ConvertTypeDamageToStatType(weapon.GetTypeDamage()));
}

void Arm(AbstractPlayerStat& player, WeaponItem& weapon) {
    weapon.LoadLevel();
    if (StatValue* damage = DamageStatFor(weapon, player)) damage->SetBaseValue(weapon.GetDamage());
    player.m_pierce_armor.SetBaseValue(weapon.GetPierceArmor());
    player.AddModifier(weapon.Modifiers());

    // The packet is made once and stays with the weapon, so wielding it again reuses the same one.
    if (!weapon.DamageBoxValue()) weapon.SetDamageBoxValue(std::make_shared<DamageBox>());
    DamageBox& packet = *weapon.DamageBoxValue();
    packet.SetDamage(weapon.GetDamage());
    packet.SetFromObject(&player.Owner());
    packet.SetObjectDamage(Constants::ObjectDamage::ENEMY);
    packet.SetTypeDamage(weapon.GetTypeDamage());
    packet.SetTypeWeapon(weapon.GetTypeWeapon());
    packet.SetLifeSteal(0);
    // A reused packet may still be marked critical from its last shot.
    packet.SetIsCriticalDamage(false);
}

}  // namespace

WeaponItem* AbstractWeaponManager::GetWeaponItem(int slot) const {
    return StoredLoadout::IsSlot(slot) ? m_weapon_slots[slot] : nullptr;
}

TypeWeapon AbstractWeaponManager::GetCurrTypeWeapon() const {
    return m_curr_item ? m_curr_item->GetTypeWeapon() : TypeWeapon::ARM;
}

void AbstractWeaponManager::Describe(Fields& fields) { fields.Require("m_gun_slot", m_gun_slot); }

void AbstractWeaponManager::OnCreate() {
    m_player_stat = Owner().Get<AbstractPlayerStat>();
    m_arm_kick = Owner().Find<ArmKick>("Sprites/Arm");
}

void AbstractWeaponManager::Wield(int slot) {
    // The slot is not checked here: the caller must pass 0 to MAX_WEAPONS - 1.
    m_curr_item = m_weapon_slots[slot];
    // The old modifiers come off before Arm adds the new ones. Wielding the same slot twice
    // therefore does not stack them.
    if (m_prev_weapon_item) m_player_stat->RemoveModifier(m_prev_weapon_item->Modifiers());
    m_prev_weapon_item = m_curr_item;

    // Ends what the last weapon left running, so that it cannot carry on with the new one in hand.
    StopRoutines();
    m_is_reload_weapons = false;
    if (m_curr_item) Arm(*m_player_stat, *m_curr_item);

    SwapGun();
    // A gun in hand implies a current weapon, so m_curr_item needs no check below.
    if (!m_curr_gun) return;
    m_curr_gun->SetShootingRate(m_curr_item->GetFireRate());
    m_curr_gun->SetAccuracyOfFire(m_curr_item->GetAccuracy());
    m_shot_fired = m_curr_gun->OnShotFired.Listen([this] { OnShotFired(); });
}

void AbstractWeaponManager::SwapGun() {
    // The subscription goes before the gun does, so shots of the old gun are no longer counted.
    // SwapGun does not subscribe again; Wield does that for the new gun.
    m_shot_fired.Reset();
    m_curr_gun = nullptr;
    while (!m_gun_slot->Children().empty()) Pool::Despawn(*m_gun_slot->Children().back());
    if (!m_curr_item) return;

    Object* gun = Pool::Spawn(GunOf(*m_curr_item), m_gun_slot->Position(), m_gun_slot->Angle(), m_gun_slot);
    if (!gun) return;
    gun->SetLocalScale(m_gun_slot->LocalScale());
    m_curr_gun = gun->Get<AbstractGun>();
    if (m_curr_gun) m_curr_gun->SetColorArm(m_player_stat->BodyColor());
}

const std::shared_ptr<DamageBox>& AbstractWeaponManager::RollShot() const {
    const StatValue* stat = DamageStatFor(*m_curr_item, *m_player_stat);
    float damage = stat ? stat->Value() : 0;
    // A stat of 100 loses between 0 and 30, leaving 70 to 100.
    damage -= Random::Real(0, kWeakestShot * damage);
    const bool is_critical = m_curr_item->GetCritical() >= static_cast<float>(Random::Percent());
    // The bonus comes on top of the weakened damage: 80 grows by 160 to 240, to between 240 and
    // 320.
    if (is_critical) damage += damage * Random::Real(kLeastCriticalBonus, kMostCriticalBonus);

    // The draw is written into the weapon's own packet, not into a new one.
    const std::shared_ptr<DamageBox>& packet = PrepareBlow();
    packet->SetDamage(damage);
    packet->SetIsCriticalDamage(is_critical);
    return packet;
}

const std::shared_ptr<DamageBox>& AbstractWeaponManager::PrepareBlow() const {
    const std::shared_ptr<DamageBox>& packet = m_curr_item->DamageBoxValue();
    // Read afresh for each blow, so a modifier gained since Wield counts.
    packet->SetPierceArmor(m_player_stat->m_pierce_armor.Value());
    return packet;
}

void AbstractWeaponManager::ShowReload(float seconds) const {
    events::ReloadWeapons.Broadcast(seconds, m_player_stat->m_type_player);
    sounds::UnlessPlaying("ReloadWeapons", kLowestReloadPitch);
}

float AbstractWeaponManager::CartridgesToLoad(float loaded, float capacity, float reserve) {
    // With 5 of 30 loaded, a reserve of 85 gives 25 cartridges and a reserve of 12 gives all 12.
    return std::min(reserve, capacity - loaded);
}

std::string AbstractWeaponManager::AmmoText(float loaded, float reserve) {
    const StatValue* pool = GetStat(GetCurrTypeWeapon());
    if (!pool || pool == &m_ammo_arm) return "-/-";
    // The base value is the pool's capacity, so MAX needs the reserve to equal it exactly.
    return FormatNumber(loaded) + "/" + (reserve == pool->BaseValue() ? "MAX" : FormatNumber(reserve));
}

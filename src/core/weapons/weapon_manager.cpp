/*
 * Runs one player's weapon slots, ammunition and reloads. While the shoot input is held, OnFrame
 * calls Shoot, which fires, kicks or starts a reload according to the magazine and the pool behind
 * it. OnShotFired takes the cartridge out, and ReloadWeapon later moves new ones in from the pool.
 * OnStart fills the slots from the stored settings, or issues the first weapons, and NextLevel
 * writes the ammunition back.
 */
#include "core/weapons/weapon_manager.h"

#include "core/events.h"
#include "core/player/abstract_player_stat.h"
#include "core/player/arm_kick.h"
#include "core/weapons/abstract_gun.h"
#include "platform/input/virtual_input.h"
#include "platform/numbers.h"
#include "platform/services/settings.h"

namespace {

using Constants::TypePlayer;

// One name for each slot, in order; a name that Find does not know leaves its slot empty.
constexpr std::array<std::string_view, WeaponManager::MAX_WEAPONS> kFirstWeapons{"MIP350", "Ps_7", "ARG-15"};

// Half of the damage pierces armour: a base value of 10 gives 5. The value is read once, when the
// packet is built.
DamageBox BareHandedBlow(const AbstractPlayerStat& player) {
    const float damage = player.m_damage_arm.BaseValue();
    return {.m_damage = damage,
            .m_pierce_armor = damage / 2,
            .m_object_damage = Constants::ObjectDamage::ENEMY,
            .m_type_damage = Constants::TypeDamage::PHYSICAL,
            .m_from_object = &player.Owner(),
            .m_type_wepon = Constants::TypeWeapon::ARM};
}

}  // namespace

StatValue* WeaponManager::GetAmmo(int slot) {
    const WeaponItem* weapon = GetWeaponItem(slot);
    // The pool belongs to the weapon's type, so two weapons of one type draw on the same
    // cartridges.
    return weapon ? GetStat(weapon->GetTypeWeapon()) : nullptr;
}

std::string WeaponManager::GetCurrAmmoText() {
    const StatValue* pool = GetCurrAmmo();
    // The magazine is read only when there is a pool; empty hands show zeros.
    return pool ? AmmoText(GetCurrMagazine()->CurrValue(), pool->CurrValue()) : AmmoText(0, 0);
}

void WeaponManager::AddAmmo(StatType type, int count) {
    StatValue* pool = GetStat(type);
    // A count of zero or less is ignored, so this cannot take cartridges away.
    if (pool && count > 0) pool->SetCurrValue(pool->CurrValue() + static_cast<float>(count));
}

WeaponItem* WeaponManager::AddWeapons(int slot, WeaponItem* weapon, bool save) {
    if (!StoredLoadout::IsSlot(slot)) return nullptr;
    // A null weapon empties the slot. The exchange comes before SetCurrWeapon, which has to wield
    // the new content.
    WeaponItem* replaced = std::exchange(m_weapon_slots[slot], weapon);
    if (slot == m_curr_slot) SetCurrWeapon(slot, false);
    if (save) SaveSlot(slot);
    // Null can mean a slot that was empty as well as one that does not exist.
    return replaced;
}

void WeaponManager::SetCurrWeapon(int slot, bool save) {
    if (!StoredLoadout::IsSlot(slot)) return;
    if (save) SaveWeaponCurr(slot);
    m_curr_slot = slot;
    Wield(slot);
    // The bare arms are active only while no weapon is held. This and the broadcast follow Wield
    // so that both go by the new weapon.
    m_arm_kick->Owner().SetActive(!m_curr_item);
    events::CurrGunChanged.Broadcast(m_curr_item, m_type_pl);
}

void WeaponManager::Shoot() {
    if (!m_curr_gun) return m_arm_kick->Kick(m_damage_box_for_kick);
    if (!m_curr_gun->IsCanShoot()) return;

    const StatValue* pool = GetCurrAmmo();
    // Loaded cartridges are used even when the pool is empty; the pool matters only once the
    // magazine is.
    if (GetCurrMagazine()->CurrValue() > 0) {
        m_curr_gun->Shoot(RollShot());
    } else if (!pool || pool->CurrValue() <= 0) {
        // A gun with nothing left strikes with the bare-handed packet, a melee weapon with its
        // own.
        m_curr_gun->Kick(m_curr_item->IsMelee() ? PrepareBlow() : m_damage_box_for_kick);
    } else if (!m_is_reload_weapons) {
        StartReload();
    }
}

void WeaponManager::NextWeapons(TypePlayer player) {
    // The event reaches every manager that listens, so each answers only for its own player.
    if (player == m_type_pl) SetCurrWeapon(SlotAfterCurrent(), true);
}

void WeaponManager::NextLevel() {
    for (WeaponItem* weapon : m_weapon_slots) {
        if (!weapon || weapon->IsMelee()) continue;
        SaveAmmo(weapon->GetTypeWeapon());
        // Settings store whole numbers here, so a fraction is dropped.
        Settings::SetInt(MagazineKey(*weapon), Truncated(MagazineOf(*weapon).CurrValue()));
    }
    Settings::Save();
}

void WeaponManager::ImmediatelyReloadWeapon() {
    const StatValue* pool = GetCurrAmmo();
    // The pool is checked before the magazine is dereferenced, since empty hands have neither.
    if (m_is_reload_weapons || !pool || pool->CurrValue() <= 0) return;
    if (const StatValue& magazine = *GetCurrMagazine(); magazine.CurrValue() < magazine.BaseValue()) StartReload();
}

void WeaponManager::OnShotFired() {
    StatValue& magazine = *GetCurrMagazine();
    magazine.SetCurrValue(magazine.CurrValue() - 1);
    // The reload begins with the last cartridge, without waiting for another pull of the trigger.
    if (magazine.CurrValue() <= 0) StartReload();
}

void WeaponManager::OnCreate() {
    AbstractWeaponManager::OnCreate();
    m_type_pl = m_player_stat->m_type_player;
    // The key prefix follows from the player's type, so the type must be known first.
    m_stored = StoredLoadout(m_type_pl);
    m_damage_box_for_kick = std::make_shared<DamageBox>(BareHandedBlow(*m_player_stat));
    if (IsPlayerTwo()) m_str_shoot = "Shoot2";
}

void WeaponManager::OnEnable() {
    // Switching the object off ended the routine of a reload, which now begins again.
    if (m_is_reload_weapons) {
        StopRoutines();
        StartReload();
    }
    WhileEnabled(events::NextWeapons.Listen([this](TypePlayer player) { NextWeapons(player); }));
    WhileEnabled(events::NextLevel.Listen([this] { NextLevel(); }));
    // An NPS has no reload event to listen to.
    if (m_type_pl == TypePlayer::NPS) return;
    WhileEnabled((IsPlayerTwo() ? events::Pl2Reload : events::Pl1Reload).Listen([this] { ImmediatelyReloadWeapon(); }));
}

void WeaponManager::OnStart() {
    if (m_type_pl == TypePlayer::PLAYERONE) m_weapon_mg_one = this;
    if (m_type_pl == TypePlayer::PLAYERTWO) m_weapon_mg_two = this;
    m_arm_kick->SetColorArm(m_player_stat->BodyColor());
    if (m_stored.IsMissing()) {
        IssueFirstWeapons();
    } else {
        LoadWeapons();
    }
    // Filling the stats comes before Load, or it would overwrite what Load sets.
    m_player_stat->CurrAllValueToMax();
    Load(m_stored.Prefix());
}

void WeaponManager::OnFrame() {
    // How fast a held trigger fires is left to the gun's IsCanShoot.
    if (!m_player_stat->IsDead() && VirtualInput::Held(m_str_shoot)) Shoot();
}

void WeaponManager::OnDestroy() { Settings::Save(); }

std::string WeaponManager::MagazineKey(const WeaponItem& weapon) const {
    // The key holds the weapon's name and not its slot, so the count follows a weapon that changes
    // slots.
    return m_stored.Prefix() + weapon.Name() + Constants::MAGAZINE;
}

void WeaponManager::LoadWeapons() {
    for (int slot = 0; slot < MAX_WEAPONS; ++slot) {
        WeaponItem* weapon = m_stored.LoadSlot(slot);
        if (!weapon) continue;
        // Not saved, because it has just been read from the same settings.
        AddWeapons(slot, weapon, false);
        if (weapon->IsMelee()) continue;
        StatValue& magazine = FillMagazine(*weapon);
        const std::string key = MagazineKey(*weapon);
        // The magazine was filled first, so a weapon without a stored count starts full.
        if (Settings::HasKey(key)) magazine.SetCurrValue(static_cast<float>(Settings::GetInt(key)));
    }
    // The selection comes last, when every slot has its weapon.
    SetCurrWeapon(m_stored.LoadSelection(), false);
}

void WeaponManager::IssueFirstWeapons() {
    for (int slot = 0; slot < MAX_WEAPONS; ++slot) {
        WeaponItem* weapon = WeaponItem::Find(kFirstWeapons[slot]);
        // Saving even an empty slot leaves a key, so the next start loads the slots instead of
        // issuing weapons again.
        AddWeapons(slot, weapon, true);
        if (weapon) FillMagazine(*weapon);
    }
    SaveWeaponCurr(m_curr_slot);
}

StatValue& WeaponManager::FillMagazine(WeaponItem& weapon) const {
    StatValue& magazine = MagazineOf(weapon);
    // The base value is the capacity, and must be set before the magazine is filled up to it.
    magazine.SetBaseValue(static_cast<float>(weapon.GetClipSize()));
    magazine.CurrValueToMax();
    return magazine;
}

void WeaponManager::StartReload() { Run(ReloadWeapon(m_curr_item->GetReloadSpeed())); }

Routine WeaponManager::ReloadWeapon(float seconds) {
    m_is_reload_weapons = true;
    ShowReload(seconds);
    co_await Seconds{seconds};
    // The pool is looked up after the wait, so cartridges gained or spent meanwhile count. If it
    // is empty, the time passes and nothing moves.
    if (StatValue* pool = GetCurrAmmo(); pool && pool->CurrValue() > 0) {
        StatValue& magazine = *GetCurrMagazine();
        const float moved = CartridgesToLoad(magazine.CurrValue(), magazine.BaseValue(), pool->CurrValue());
        // What enters the magazine leaves the pool: moving 5 turns 2 and 20 into 7 and 15.
        magazine.SetCurrValue(magazine.CurrValue() + moved);
        pool->SetCurrValue(pool->CurrValue() - moved);
    }
    // Cleared even when nothing was moved, or Shoot could not start another reload.
    m_is_reload_weapons = false;
}

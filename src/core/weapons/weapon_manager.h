#pragma once

#include "core/weapons/abstract_weapon_manager.h"
#include "core/weapons/stored_loadout.h"

/// The inventory and the trigger of a player on this device: fires, reloads, switches weapons, and stores what is left.
class WeaponManager : public AbstractWeaponManager {
public:
    // Null until that player's first frame, and once he is gone.
    static WeaponManager* GetWeaponMG_ONE() { return m_weapon_mg_one; }
    static WeaponManager* GetWeaponMG_TWO() { return m_weapon_mg_two; }

    int GetCurrSlot() const override { return m_curr_slot; }
    // Each is null where there is no weapon.
    StatValue* GetAmmo(int slot);
    StatValue* GetCurrAmmo() { return GetAmmo(m_curr_slot); }
    StatValue* GetCurrMagazine() const { return m_curr_item ? &MagazineOf(*m_curr_item) : nullptr; }
    std::string GetCurrAmmoText();

    void AddAmmo(StatType type, int count);
    /// Returns the weapon that was in the slot.
    WeaponItem* AddWeapons(int slot, WeaponItem* weapon, bool save);
    WeaponItem* TakeWeapon(int slot, bool save) { return AddWeapons(slot, nullptr, save); }
    void SetCurrWeapon(int slot, bool save);

    void SaveSlot(int slot) const { m_stored.SaveSlot(slot, GetWeaponItem(slot)); }
    void SaveWeaponCurr(int slot) const { m_stored.SaveSelection(slot); }
    void SaveAmmo(Constants::TypeWeapon type) const { Save(m_stored.Prefix(), type); }
    void SaveAmmo(StatType type) const { Save(m_stored.Prefix(), type); }

    /// One pull of the trigger: a shot, or the reload or the kick that has to do instead.
    void Shoot();

    void NextWeapons(Constants::TypePlayer player);
    void NextLevel();
    void ImmediatelyReloadWeapon();
    void OnShotFired() override;

    static inline Handle<WeaponManager> m_weapon_mg_one;
    static inline Handle<WeaponManager> m_weapon_mg_two;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    bool IsPlayerTwo() const { return m_type_pl == Constants::TypePlayer::PLAYERTWO; }
    StatValue& MagazineOf(WeaponItem& weapon) const { return IsPlayerTwo() ? weapon.MagazineTwo() : weapon.Magazine(); }
    std::string MagazineKey(const WeaponItem& weapon) const;

    void LoadWeapons();
    void IssueFirstWeapons();
    StatValue& FillMagazine(WeaponItem& weapon) const;

    void StartReload();
    Routine ReloadWeapon(float seconds);

    int m_curr_slot = 0;
    Constants::TypePlayer m_type_pl = Constants::TypePlayer::PLAYERONE;
    StoredLoadout m_stored{m_type_pl};
    std::shared_ptr<DamageBox> m_damage_box_for_kick;
    std::string m_str_shoot = "Shoot";
};

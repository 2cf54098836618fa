#pragma once

#include <array>

#include "core/items/weapon_item.h"
#include "core/weapons/ammo_pools.h"
#include "platform/network/net_component.h"

class AbstractGun;
class AbstractPlayerStat;
class ArmKick;

/// A player's three weapon slots, and the rules for arming him and for a shot, whichever device counts the cartridges.
class AbstractWeaponManager : public NetComponent, public AmmoPools {
public:
    static constexpr int MAX_WEAPONS = Constants::MAX_WEAPONS;

    virtual int GetCurrSlot() const = 0;
    /// Null with bare hands.
    WeaponItem* GetCurrWeapoItem() const { return m_curr_item; }
    /// Null for an empty slot, or a number that is no slot.
    WeaponItem* GetWeaponItem(int slot) const;
    Constants::TypeWeapon GetCurrTypeWeapon() const;
    Object* GetGunTransform() const { return m_gun_slot; }
    bool IsReload() const { return m_is_reload_weapons; }

    /// Counts a cartridge that the gun in hand has fired.
    virtual void OnShotFired() = 0;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

    int SlotAfterCurrent() const { return (GetCurrSlot() + 1) % MAX_WEAPONS; }
    /// Arms him with a slot that the caller has just made current: ends a reload, puts the weapon's gun in hand, and
    /// its numbers into the player's stats, the gun and its packet.
    void Wield(int slot);
    /// Replaces the gun in hand with that of the current weapon, if any, and changes nothing else.
    void SwapGun();
    virtual const Template* GunOf(const WeaponItem& weapon) const { return weapon.GetWeaponPrefab(); }

    /// The current weapon's packet, with a fresh draw of damage and critical hit.
    const std::shared_ptr<DamageBox>& RollShot() const;
    /// The current weapon's packet, for a blow with it.
    const std::shared_ptr<DamageBox>& PrepareBlow() const;

    /// Starts the reload bar and the sound.
    void ShowReload(float seconds) const;
    /// How many cartridges a reload moves from the reserve into the magazine.
    static float CartridgesToLoad(float loaded, float capacity, float reserve);
    /// "12/85", "12/MAX" with a full reserve, or "-/-" for what takes no cartridges.
    std::string AmmoText(float loaded, float reserve);

    std::array<WeaponItem*, MAX_WEAPONS> m_weapon_slots{};
    WeaponItem* m_curr_item = nullptr;
    Handle<AbstractGun> m_curr_gun;
    bool m_is_reload_weapons = false;
    Handle<AbstractPlayerStat> m_player_stat;
    Handle<ArmKick> m_arm_kick;

private:
    Handle<Object> m_gun_slot;
    Subscription m_shot_fired;
    /// The weapon whose modifiers are on the player's stats.
    WeaponItem* m_prev_weapon_item = nullptr;
};

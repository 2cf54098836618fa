#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/weapons/abstract_weapon_manager.h"
#include "core/weapons/stored_loadout.h"

/// A networked player's three weapon slots. The host arms him from the loadout that his device sends, and counts
/// every shot, magazine, reserve and reload; every device holds the gun that his current weapon shows, and his own
/// device reads the numbers for its HUD.
class NetWeaponsManager final : public AbstractWeaponManager {
public:
    // What the owner's device sends the host of its stored loadout: each slot, then the current one (defined in
    // net/weapon_net_messages.h).
    struct WeaponNetMessage;
    struct WeaponCurrentNetMessage;

    /// This device's own player's weapons. Null until he has come.
    static NetWeaponsManager* GetWeaponMG() { return m_weapon_mg; }
    static inline Handle<NetWeaponsManager> m_weapon_mg;

    /// The cartridges that a slot starts with, by the kind of its weapon.
    static int NetStartAmmo(Constants::TypeWeapon type);

    int GetCurrSlot() const override { return m_curr_slot; }
    // Of the current slot, as the host has told them; 0 where there is no such slot.
    int GetCurrAmmo() const;
    int GetCurrMagazine() const;
    int GetCurrMagazineMax() const;
    std::string GetCurrAmmoText();
    // Of any slot.
    int GetAmmo(int slot) const;
    int GetMagazine(int slot) const;
    int GetMagazineMax(int slot) const;

    // What the own device asks of the host.
    void AddAmmo(int slot, int ammo) { m_add_ammo.Send(slot, ammo); }
    void NextWeapons(std::uint32_t net_id) { m_next_weapons.Send(net_id); }
    void ImmediatelyReloadWeapon() { m_reload_now.Send(); }
    void Shoot() { m_shoot.Send(); }

    // On the host.
    void AddWeaponOnServer(const WeaponNetMessage& message);
    void SetCurrWeaponsOnServer(const WeaponCurrentNetMessage& message);
    void SetCurrWeapon(int slot);
    /// Returns the weapon that was in the slot.
    WeaponItem* AddWeapons(int slot, WeaponItem* weapon);
    void OnShotFired() override;

private:
    void OnCreate() override;
    void OnStartServer() override;
    void OnStartClient() override;
    void OnStartLocalPlayer() override;
    void OnFrame() override;
    void OnDestroy() override;
    const Template* GunOf(const WeaponItem& weapon) const override { return weapon.GetNetWeaponPrefab(); }

    void SendLoadout();
    void SyncVarSetCurrWeapons(const std::string& old_name, const std::string& new_name);
    /// The look of a weapon on a device that is not the host.
    void EqupWeapons(const std::string& name, std::uint32_t net_id);

    // The bodies of the commands.
    void CmdShoot();
    void CommandAddAmmo(std::int32_t slot, std::int32_t ammo);
    void CommandNextWeapons(std::uint32_t net_id);
    void CommandImmediatelyReloadWeapon();

    void StartReload();
    Routine ReloadWeapon(float seconds);
    void RpcFire();
    void RpcKick();
    void RpcReloadWeapons(std::uint32_t net_id, float time);
    Routine ShowReloading(float seconds);
    /// Elsewhere than on the host: another slot is taken, so the reload that the host was making is over.
    void SyncVarSetCurrSlot(int slot);

    /// The most cartridges that a slot of that kind of weapon may hold in reserve.
    int Cap(Constants::TypeWeapon type);

    SyncVar<std::string> m_name_curr_item{this, "", [this](auto old, auto now) { SyncVarSetCurrWeapons(old, now); }};
    SyncVar<std::int32_t> m_curr_slot{this, 0, [this](int, int slot) { SyncVarSetCurrSlot(slot); }};
    SyncVar<std::int32_t> m_sync_ammo_slot_1{this, 0};
    SyncVar<std::int32_t> m_sync_ammo_slot_2{this, 0};
    SyncVar<std::int32_t> m_sync_ammo_slot_3{this, 0};
    SyncVar<std::int32_t> m_sync_magazine_slot_1{this, 0};
    SyncVar<std::int32_t> m_sync_magazine_slot_2{this, 0};
    SyncVar<std::int32_t> m_sync_magazine_slot_3{this, 0};
    SyncVar<std::int32_t> m_sync_max_magazine_slot_1{this, 0};
    SyncVar<std::int32_t> m_sync_max_magazine_slot_2{this, 0};
    SyncVar<std::int32_t> m_sync_max_magazine_slot_3{this, 0};
    const std::array<SyncVar<std::int32_t>*, MAX_WEAPONS> m_sync_ammo{&m_sync_ammo_slot_1, &m_sync_ammo_slot_2,
                                                                      &m_sync_ammo_slot_3};
    const std::array<SyncVar<std::int32_t>*, MAX_WEAPONS> m_sync_magazine{
        &m_sync_magazine_slot_1, &m_sync_magazine_slot_2, &m_sync_magazine_slot_3};
    const std::array<SyncVar<std::int32_t>*, MAX_WEAPONS> m_sync_max_magazine{
        &m_sync_max_magazine_slot_1, &m_sync_max_magazine_slot_2, &m_sync_max_magazine_slot_3};

    Command<> m_shoot{this, "CmdShoot", [this] { CmdShoot(); }};
    Command<std::int32_t, std::int32_t> m_add_ammo{
        this, "CommandAddAmmo", [this](std::int32_t slot, std::int32_t ammo) { CommandAddAmmo(slot, ammo); }};
    Command<std::uint32_t> m_next_weapons{this, "CommandNextWeapons",
                                          [this](std::uint32_t net_id) { CommandNextWeapons(net_id); }};
    Command<> m_reload_now{this, "CommandImmediatelyReloadWeapon", [this] { CommandImmediatelyReloadWeapon(); }};

    Rpc<> m_fire{this, "RpcFire", [this] { RpcFire(); }};
    Rpc<> m_kick{this, "RpcKick", [this] { RpcKick(); }};
    Rpc<std::uint32_t, float> m_reload_weapons{
        this, "RpcReloadWeapons", [this](std::uint32_t net_id, float time) { RpcReloadWeapons(net_id, time); }};

    RoutineId m_shown_reload{};
    Constants::TypePlayer m_type_pl = Constants::TypePlayer::PLAYERONE;
    StoredLoadout m_stored{m_type_pl};
    std::string m_bt_str_shoot = "Shoot";
};

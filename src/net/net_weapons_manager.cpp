/*
 * Runs a networked player's weapons: slots, cartridges, shooting and reloading. The owner's device
 * sends its stored loadout and then its button presses; the host arms the player, decides each
 * shot and reload, and writes the synced counts. Remote calls show the shots, blows and reloads,
 * and the synced weapon name makes the other devices equip the same gun. The counts are kept per
 * slot, and the reload flag is held by the real reload on the host and by a shown one elsewhere.
 */
#include "net/net_weapons_manager.h"

#include <fmt/core.h>

#include <cmath>

#include "core/events.h"
#include "core/player/abstract_player_stat.h"
#include "core/player/arm_kick.h"
#include "core/services/sounds.h"
#include "net/net_guns.h"
#include "net/peer_input.h"
#include "net/weapon_net_messages.h"
#include "platform/input/virtual_input.h"
#include "platform/log.h"
#include "platform/network/net_client.h"
#include "platform/network/net_identity.h"
#include "platform/network/net_server.h"
#include "platform/numbers.h"
#include "platform/services/settings.h"

namespace {

using Constants::TypeWeapon;

/// What a device that has stored no loadout carries.
constexpr std::string_view kFirstWeapon = "MIP350";
constexpr int kFirstWeaponLevel = 1;

struct StartAmmo {
    TypeWeapon m_type;
    int m_count;
};

constexpr StartAmmo NET_START_AMMO[] = {
    {TypeWeapon::ARM, 0},     {TypeWeapon::PISTOL, 100},  {TypeWeapon::RIFLE, 120}, {TypeWeapon::SMG, 150},
    {TypeWeapon::SNIPER, 30}, {TypeWeapon::SHOOTGUN, 50}, {TypeWeapon::LASER, 100}, {TypeWeapon::ROCKET, 15},
};
/// For a kind of weapon that has no row of its own.
constexpr int kOtherAmmo = 10;

/// The player whom a connection plays, if he has weapons.
NetWeaponsManager* WeaponsOf(const NetConnection& connection) {
    Object* player = connection.Player();
    return player ? player->Get<NetWeaponsManager>() : nullptr;
}

}  // namespace

// ROCKET gives 15 from its row, and ARM gives 0 because it has a row too; only a kind that is
// missing from the table gets 10.
int NetWeaponsManager::NetStartAmmo(TypeWeapon type) {
    const StartAmmo* row = std::ranges::find(NET_START_AMMO, type, &StartAmmo::m_type);
    return row == std::end(NET_START_AMMO) ? kOtherAmmo : row->m_count;
}

// A kind of weapon without a pool of its own gets as many as it starts with.
int NetWeaponsManager::Cap(TypeWeapon type) {
    const StatValue* pool = GetStat(type);
    return pool ? static_cast<int>(pool->BaseValue()) : kOtherAmmo;
}

int NetWeaponsManager::GetCurrAmmo() const { return GetAmmo(m_curr_slot); }
int NetWeaponsManager::GetCurrMagazine() const { return GetMagazine(m_curr_slot); }
int NetWeaponsManager::GetCurrMagazineMax() const { return GetMagazineMax(m_curr_slot); }

// A slot out of range reads as 0 here and in the two below, so callers may compare the numbers
// without checking the slot first.
int NetWeaponsManager::GetAmmo(int slot) const { return StoredLoadout::IsSlot(slot) ? m_sync_ammo[slot]->Get() : 0; }

int NetWeaponsManager::GetMagazine(int slot) const {
    return StoredLoadout::IsSlot(slot) ? m_sync_magazine[slot]->Get() : 0;
}

int NetWeaponsManager::GetMagazineMax(int slot) const {
    return StoredLoadout::IsSlot(slot) ? m_sync_max_magazine[slot]->Get() : 0;
}

// The slot that the host has made current says which weapon it is: a device that is not the host keeps the look of
// the last weapon while an empty slot is current.
std::string NetWeaponsManager::GetCurrAmmoText() {
    const WeaponItem* weapon = GetWeaponItem(m_curr_slot);
    if (!weapon || weapon->IsMelee()) return "-/-";
    return AmmoText(static_cast<float>(GetCurrMagazine()), static_cast<float>(GetCurrAmmo()));
}

// An empty slot is passed over quietly, while a name that is no item key, or an item without a
// networked prefab, is logged and dropped. The name comes from another device, so its form is
// checked before the lookup and it is shortened for the log.
void NetWeaponsManager::AddWeaponOnServer(const WeaponNetMessage& message) {
    if (!StoredLoadout::IsSlot(message.slot) || message.name_weapon == StoredLoadout::kEmpty) return;
    WeaponItem* weapon = PeerInput::IsItemKey(message.name_weapon) ? WeaponItem::Find(message.name_weapon) : nullptr;
    if (!weapon || !weapon->GetNetWeaponPrefab()) {
        Log::Warning(fmt::format("Player {} carries \"{}\", which is no weapon of the networked game", NetId(),
                                 FirstCharacters(message.name_weapon, PeerInput::kLongestPlayerName)));
        return;
    }
    weapon->SetLevel(message.level_weapon);
    StatValue& magazine = weapon->Magazine();
    magazine.SetBaseValue(static_cast<float>(weapon->GetClipSize()));
    magazine.CurrValueToMax();
    // The magazine is filled before this, because a weapon put into the current slot is wielded at
    // once.
    AddWeapons(message.slot, weapon);

    // A RIFLE with a clip of 30 starts with 30 of 30 loaded and 120 in reserve.
    const int full = Truncated(magazine.CurrValue());
    *m_sync_magazine[message.slot] = full;
    *m_sync_max_magazine[message.slot] = full;
    *m_sync_ammo[message.slot] = NetStartAmmo(weapon->GetTypeWeapon());
    m_player_stat->CurrAllValueToMax();
}

void NetWeaponsManager::SetCurrWeaponsOnServer(const WeaponCurrentNetMessage& message) {
    SetCurrWeapon(message.curr_weapon);
}

// The slot is set before Wield, and the name is written last: that is what reaches the other
// devices and makes them equip the weapon through SyncVarSetCurrWeapons.
void NetWeaponsManager::SetCurrWeapon(int slot) {
    if (!StoredLoadout::IsSlot(slot)) return;
    m_curr_slot = slot;
    Wield(slot);
    if (IsLocalPlayer()) events::CurrGunChanged.Broadcast(m_curr_item, m_type_pl);
    m_name_curr_item = m_curr_item ? m_curr_item->Name() : "";
}

// Hands back the weapon that was in the slot. Null means either that the slot was empty or that
// there is no such slot.
WeaponItem* NetWeaponsManager::AddWeapons(int slot, WeaponItem* weapon) {
    if (!StoredLoadout::IsSlot(slot)) return nullptr;
    WeaponItem* replaced = std::exchange(m_weapon_slots[slot], weapon);
    // The player already holds this slot, so he must be armed again or he would keep the old gun.
    if (slot == m_curr_slot) SetCurrWeapon(slot);
    return replaced;
}

// A burst stops with the magazine's last cartridge, which would otherwise be counted below nothing.
void NetWeaponsManager::OnShotFired() {
    // With 2 cartridges left, a shot leaves 1 and ends here; the next leaves 0 and goes on to the
    // reload.
    if (!m_curr_item) return;
    SyncVar<std::int32_t>& magazine = *m_sync_magazine[m_curr_slot];
    magazine = std::max(magazine.Get() - 1, 0);
    if (magazine.Get() > 0) return;
    if (m_curr_gun) m_curr_gun->StopRoutines();
    StartReload();
}

void NetWeaponsManager::OnStartServer() {
    NetServer& server = *Identity()->Server();
    // The handlers capture nothing and find the player through the connection, so a message arms
    // its sender, whichever player registered them. A connection without a player is ignored.
    server.Handle<WeaponNetMessage>([](NetConnection& from, const WeaponNetMessage& message) {
        if (NetWeaponsManager* weapons = WeaponsOf(from)) weapons->AddWeaponOnServer(message);
    });
    server.Handle<WeaponCurrentNetMessage>([](NetConnection& from, const WeaponCurrentNetMessage& message) {
        if (NetWeaponsManager* weapons = WeaponsOf(from)) weapons->SetCurrWeaponsOnServer(message);
    });
}

void NetWeaponsManager::OnCreate() {
    AbstractWeaponManager::OnCreate();
    m_arm_kick->Owner().SetActive(false);
}

// A device that joins late is shown at once what the others hold.
void NetWeaponsManager::OnStartClient() {
    if (!IsServer() && !m_name_curr_item.Get().empty()) EqupWeapons(m_name_curr_item, NetId());
}

void NetWeaponsManager::OnStartLocalPlayer() {
    // Set before the loadout goes out, because EqupWeapons compares net ids with it to tell
    // whether the weapon on screen has changed.
    m_weapon_mg = this;
    WhileAlive(events::Pl1Reload.Listen([this] { ImmediatelyReloadWeapon(); }));
    WhileAlive(events::NetNextWeapons.Listen([this](std::uint32_t net_id) { NextWeapons(net_id); }));
    SendLoadout();
}

// The fire button is sent for as long as it is held; the host's gun decides which of those shoot.
void NetWeaponsManager::OnFrame() {
    if (IsOwned() && !m_player_stat->IsDead() && VirtualInput::Held(m_bt_str_shoot)) Shoot();
}

void NetWeaponsManager::OnDestroy() {
    if (m_weapon_mg == this) m_weapon_mg = nullptr;
}

// The weapons go first and the current slot last. Should a weapon reach the host after the choice,
// AddWeapons still puts it in his hands.
void NetWeaponsManager::SendLoadout() {
    NetClient* client = Identity()->Client();
    for (int slot = 0; slot < MAX_WEAPONS; ++slot) {
        const std::string name = Settings::GetString(m_stored.NameKey(slot), std::string(kFirstWeapon));
        const int level = Settings::GetInt(m_stored.LevelKey(slot), kFirstWeaponLevel);
        client->Send(WeaponNetMessage{slot, name, level});
        // The owner fills his own slots too, since the host's messages carry only the name of the
        // weapon in hand.
        m_weapon_slots[slot] = PeerInput::IsItemKey(name) ? WeaponItem::Find(name) : nullptr;
    }
    client->Send(WeaponCurrentNetMessage{Settings::GetInt(m_stored.Prefix() + Constants::WEAPON_CURR, 0)});
}

// The host holds the gun that arming him put in his hands.
void NetWeaponsManager::SyncVarSetCurrWeapons(const std::string& /*old_name*/, const std::string& new_name) {
    if (!IsServer() && !new_name.empty()) EqupWeapons(new_name, NetId());
}

// Every device equips the gun, but the change event is raised only when the player is this
// device's own, so another's swap leaves its display alone.
void NetWeaponsManager::EqupWeapons(const std::string& name, std::uint32_t net_id) {
    m_curr_item = PeerInput::IsItemKey(name) ? WeaponItem::Find(name) : nullptr;
    SwapGun();
    const NetWeaponsManager* own = m_weapon_mg;
    if (own && own->NetId() == net_id) events::CurrGunChanged.Broadcast(m_curr_item, m_type_pl);
}

// The host's answer to one press: a melee weapon strikes, a loaded one shoots, and an empty one
// with cartridges in reserve starts a reload unless one is running. With magazine and reserve both
// at 0, nothing happens.
void NetWeaponsManager::CmdShoot() {
    NetAbstractGun* gun = NetAbstractGun::Of(m_curr_gun);
    if (!gun || !m_curr_item || m_player_stat->IsDead() || !m_curr_gun->IsCanShoot()) return;
    if (m_curr_item->IsMelee()) {
        m_curr_gun->Kick(PrepareBlow());
        m_kick.Send();
    } else if (GetMagazine(m_curr_slot) > 0) {
        // The remote call is handed to the gun as a callback, so it is the gun that says when a
        // shot is to be shown.
        gun->Shoot(RollShot(), [this] { m_fire.Send(); });
    } else if (GetAmmo(m_curr_slot) > 0 && !m_is_reload_weapons) {
        StartReload();
    }
}

void NetWeaponsManager::CommandAddAmmo(std::int32_t slot, std::int32_t ammo) {
    const WeaponItem* weapon = GetWeaponItem(slot);
    if (!weapon || ammo < 0) return;
    // Summed in 64 bits, since a huge amount from the wire would overflow 32. With a cap of 120,
    // 100 held and 50 added make 150, which is stored as 120.
    const std::int64_t sum = std::int64_t{GetAmmo(slot)} + ammo;
    *m_sync_ammo[slot] = static_cast<std::int32_t>(std::min<std::int64_t>(Cap(weapon->GetTypeWeapon()), sum));
}

void NetWeaponsManager::CommandNextWeapons(std::uint32_t net_id) {
    // A request that names another player is ignored.
    if (net_id == NetId()) SetCurrWeapon(SlotAfterCurrent());
}

void NetWeaponsManager::CommandImmediatelyReloadWeapon() {
    const int slot = m_curr_slot;
    // Refused at 30 of 30, and at 12 of 30 with nothing in reserve. A slot with no capacity is
    // refused as well, since 0 is not below 0.
    if (m_is_reload_weapons || GetMagazine(slot) >= GetMagazineMax(slot) || GetAmmo(slot) <= 0) return;
    StartReload();
}

void NetWeaponsManager::StartReload() {
    // The reload time comes from the item, so empty hands start nothing.
    if (m_curr_item) Run(ReloadWeapon(m_curr_item->GetReloadSpeed()));
}

Routine NetWeaponsManager::ReloadWeapon(float seconds) {
    // Raised before the wait, so that a press or a request during it does not start a second
    // reload.
    m_is_reload_weapons = true;
    m_reload_weapons.Send(NetId(), seconds);
    co_await Seconds{seconds};
    const int slot = m_curr_slot;
    const int capacity = Truncated(m_curr_item->Magazine().BaseValue());
    // What is left in the magazine is counted in, so no cartridge is lost. With a capacity of 30,
    // 12 loaded and 50 in reserve make 62: 30 are loaded and 32 stay. With 5 in reserve they make
    // 17, all loaded, and 0 stay.
    const int cartridges = GetMagazine(slot) + GetAmmo(slot);
    const int loaded = std::min(capacity, cartridges);
    *m_sync_magazine[slot] = loaded;
    *m_sync_ammo[slot] = cartridges - loaded;
    m_is_reload_weapons = false;
}

void NetWeaponsManager::RpcFire() {
    // The call may arrive while no gun is in hand here, and then there is nothing to show.
    if (m_curr_gun) m_curr_gun->Fire();
}

void NetWeaponsManager::RpcKick() {
    // The blow uses the item's own damage box; the one that PrepareBlow made stays on the host.
    if (m_curr_gun && m_curr_item) m_curr_gun->Kick(m_curr_item->DamageBoxValue());
}

void NetWeaponsManager::RpcReloadWeapons(std::uint32_t net_id, float time) {
    // A reload that never ended would hold the bar and the flag for good.
    if (net_id != NetId() || !std::isfinite(time) || time < 0) return;
    ShowReload(time);
    // On the host the reload itself keeps the flag.
    if (!IsServer()) m_shown_reload = Run(ShowReloading(time));
}

// A change of slot ends the reload shown for the old weapon. Stopping the routine skips its last
// line, so the flag must be lowered by hand or it would stay up. The host is left out, because
// there the real reload holds the flag.
void NetWeaponsManager::SyncVarSetCurrSlot(int slot) {
    if (IsServer() || !StoredLoadout::IsSlot(slot)) return;
    StopRoutine(m_shown_reload);
    m_is_reload_weapons = false;
}

// Holds the flag for the length the host sent and moves no cartridges; the new counts come through
// the synced values.
Routine NetWeaponsManager::ShowReloading(float seconds) {
    m_is_reload_weapons = true;
    co_await Seconds{seconds};
    m_is_reload_weapons = false;
}

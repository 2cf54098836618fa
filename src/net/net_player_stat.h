#pragma once

#include <cstdint>
#include <string>

#include "core/player/abstract_player_stat.h"

/// A networked player's stats: the host decides his hits, death and revival, and every device shows them.
class NetPlayerStat final : public AbstractPlayerStat {
public:
    /// This device's own player; there is one a device. Null until he has come.
    static NetPlayerStat* GetPlayerStat_ONE() { return m_player_stat_one; }
    static inline Handle<NetPlayerStat> m_player_stat_one;

    bool IsDead() const override { return m_is_dead; }
    const std::string& NamePlayer() const { return m_name_player; }

    /// Acts on the host only.
    void SlotOnDamage(const DamageBox& packet) override;
    /// On the device whose player it is: full health here, and the host is asked for the rest.
    void RestartLife(std::uint32_t net_id);
    /// Asks the host to heal him; from his own device only.
    void AddHealth(int health) { m_add_health.Send(health); }

    /// The host's work on what the owner sends: stats that are no numbers, or no health, are ignored.
    void LoadParamInServer(float health, float arrmor, float speed, std::string_view name_player);

private:
    void OnEnable() override;
    void OnStartClient() override;
    void OnStartLocalPlayer() override;
    void OnDestroy() override;
    void SetDead(bool is_dead) override;

    /// The character chosen on this device, with its upgrades, is sent to the host.
    void SendCharacter();
    void SyncVarUpdateName(const std::string& old_name, const std::string& new_name);
    Routine ShowName();

    SyncVar<bool> m_is_dead{this, false};
    SyncVar<std::string> m_name_player{this, ".", [this](auto old, auto now) { SyncVarUpdateName(old, now); }};

    Command<float, float, float, std::string> m_load_param{
        this, "CmdLoadParamInServer", [this](float health, float arrmor, float speed, const std::string& name) {
            LoadParamInServer(health, arrmor, speed, name);
        }};
    Command<std::int32_t> m_add_health{this, "AddHealth", [this](std::int32_t health) { TakeHealth(health); }};
    Command<std::uint32_t> m_restart_life{this, "CommandRestartLife",
                                          [this](std::uint32_t net_id) { CommandRestartLife(net_id); }};

    Rpc<float, float> m_set_hp{this, "RpcSetHp", [this](float value, float base_value) { SetHp(value, base_value); }};
    Rpc<> m_blood_and_decals{this, "RpcBloadAndDecals", [this] { BloadAndDecals(); }};
    Rpc<> m_decals_body{this, "RpcDecalsBody", [this] { DecalsBody(); }};
    Rpc<> m_destroy_player{this, "RpcDestroyPlayer", [this] { DestroyPlayer(); }};

    void TakeHealth(std::int32_t health);
    void CommandRestartLife(std::uint32_t net_id);
    void SetHp(float value, float base_value);
    void DestroyPlayer();
    void AnnounceHealth() { m_set_hp.Send(m_health.CurrValue(), m_health.BaseValue()); }

    RoutineId m_name_routine{};
};

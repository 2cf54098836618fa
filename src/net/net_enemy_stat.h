#pragma once

#include "level/enemies/abstract_enemy_stat.h"
#include "net/net_relay.h"

/// A networked enemy's health and its one armour. The host takes the hits and decides the death; every device
/// follows the health it announces, and shows the death and throws its own coins once.
class NetEnemyStat final : public AbstractEnemyStat {
public:
    void SlotOnDamage(const DamageBox& packet) override;

protected:
    void OnLoaded() override;
    void Vanish() override;

private:
    /// What the host announced, if it makes sense: a health from 0 up to a base above 0.
    void SetHp(float value, float base_value);

    NetRelay::Call<float, float>* m_rpc_set_hp = nullptr;
    NetRelay::Call<>* m_rpc_dead_enemy = nullptr;
};

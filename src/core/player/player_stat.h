#pragma once

#include "core/player/abstract_player_stat.h"

/// The stats of a player on this device, or of a companion: takes his hits, and tells the game when he dies.
class PlayerStat : public AbstractPlayerStat {
public:
    // Null until that player's first frame, and once he is gone.
    static PlayerStat* GetPlayerStat_ONE() { return m_player_stat_one; }
    static PlayerStat* GetPlayerStat_TWO() { return m_player_stat_two; }

    bool IsDead() const override { return m_is_dead; }
    void SlotOnDamage(const DamageBox& packet) override;
    void RestartLife(Constants::TypePlayer player);

    static inline Handle<PlayerStat> m_player_stat_one;
    static inline Handle<PlayerStat> m_player_stat_two;

private:
    void OnEnable() override;
    void OnStart() override;
    void SetDead(bool is_dead) override { m_is_dead = is_dead; }

    void Die();

    bool m_is_dead = false;
};

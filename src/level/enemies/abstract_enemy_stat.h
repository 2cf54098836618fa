#pragma once

#include "level/enemies/creature_stat.h"

class BonusThrow;
class MoneyThrow;

/// An enemy's voice and what it drops, whichever device decides its hits.
class AbstractEnemyStat : public CreatureStat {
public:
    void Describe(Fields& fields) override;

    /// At death. Whoever listens takes over removing the enemy.
    Event<> OnDestroyEnemy;

protected:
    void OnCreate() override;
    void OnEnable() override;

    bool Admits(const DamageBox& packet) const { return packet.HurtsEnemies() && !IsDead(); }
    /// Charges the super weapons, though not with more than the health that is left.
    void ReportDamage(float damage) const;
    /// The remains, the coins and the chance of a bonus.
    void TrowDecals(bool with_blood = true) const;

private:
    Routine VoiceZombie();
    bool IsWithinEarshot() const;

    bool m_is_disable_decals_body_rot = false;
    const Template* m_drops_blood = nullptr;
    Handle<MoneyThrow> m_money_throw;
    Handle<BonusThrow> m_bonus_throw;
    std::vector<SoundName> m_list_sound_voices;
    float m_distance_voices = 15;
};

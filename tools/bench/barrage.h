#pragma once

#include <cmath>
#include <vector>

#include "core/weapons/shared_damage.h"
#include "platform/scene/component.h"

class AIZombie;

/// Keeps a fight going around player one for as long as it is asked to: so many walkers chasing him, and shots fired
/// at a steady rate from all round, which keeps about 600 in the air. Whoever dies is replaced from the edge of the
/// hall, and he himself is kept alive, so that the fight stays the same from the first step to the last.
class Barrage final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes the fight so many times as heavy from the next step on: as many times the walkers, the shots and the
    /// killing blows, on a floor as many times as large, so that a shot meets as many walkers on its way and every
    /// rate grows alike.
    void SetLoad(float times);

    int Kills() const { return m_kills; }
    int Hits() const { return m_hits; }
    int ShotsFired() const { return m_shots_fired; }
    int LiveEnemies() const { return static_cast<int>(m_enemies.size()); }
    int LiveShots() const { return static_cast<int>(m_shots.size()); }

private:
    /// One use of a pooled object: it is the same use for as long as its life count stays.
    struct Use {
        Handle<Object> m_object;
        std::uint32_t m_life;
        /// An enemy's.
        Handle<AIZombie> m_brain;
    };

    void OnEnable() override;
    void OnStep() override;

    void KeepPlayerAlive(Object& player) const;
    void ReplaceEnemies(Vec2 centre);
    void FireShots(Vec2 centre);
    void KillOne(Vec2 centre);
    int Scaled(int count) const { return static_cast<int>(std::lround(static_cast<float>(count) * m_times)); }
    float Spread(float radius) const { return radius * std::sqrt(m_times); }

    const Template* m_enemy = nullptr;
    const Template* m_bullet = nullptr;
    int m_enemy_count = 100;
    /// As many as keep 600 in the air at once, at the usual load.
    float m_shots_per_second = 2170;
    float m_shot_due = 0;
    /// Enemies come in on a ring of this radius round the player.
    float m_radius = 15;
    float m_damage = 6;
    /// To either side of the line to the enemy that a shot is aimed at, in degrees.
    float m_spread = 12;
    float m_aimed_share = 0;
    float m_gunners_radius = 14;
    /// Tough enough to stand the stray shots, so that deaths come at the steady rate below and the hall does not fill
    /// up with the coins of those who fell far from the player.
    int m_enemy_health = 8000;
    /// One enemy after another is dealt a blow that kills it, at this rate.
    float m_deaths_per_second = 4;
    float m_death_due = 0;
    float m_times = 1;

    SharedDamage m_packet;
    std::vector<Use> m_enemies;
    std::vector<Use> m_shots;
    int m_kills = 0;
    int m_hits = 0;
    int m_shots_fired = 0;
};

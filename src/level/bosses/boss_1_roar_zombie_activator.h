#pragma once

#include <vector>

#include "level/flow/enemy_orders.h"
#include "platform/scene/component.h"

/// Answers every roar of a boss with a wave of zombies from its children, the spawn points: the lower the boss's
/// health, the bigger the wave. It keeps the zombies as its children too, and holds no more than a crowd.
class Boss_1_RoarZombieActivator : public Component {
public:
    enum class SpawnType { EASY, MEDIUM, HARD };

    /// Stops the wave that is coming, if any, and sends one for a boss with so much health left, in per cent.
    virtual void Boss1Roar(float procente_health_boss);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

    /// Lets a zombie of the wave loose.
    virtual void Release(Object& zombie) const;

private:
    struct Wave {
        const std::vector<const Template*>& m_enemys;
        /// A part of one counts as one.
        float m_count;
    };

    Wave WaveOf(SpawnType type) const;
    Routine SpawnEnemy(SpawnType type);

    SpawnType m_curr_spawn_type = SpawnType::EASY;
    std::vector<const Template*> m_enemys_easy;
    std::vector<const Template*> m_enemys_medium;
    std::vector<const Template*> m_enemys_hard;
    std::vector<Handle<Object>> m_spawn_points;
    float m_timer_spawn = 0.3f;
    float m_count_zombie_spawn_easy = 5;
    float m_count_zombie_spawn_medium = 10;
    float m_count_zombie_spawn_hard = 15;
    EnemyOrders m_orders{.m_is_attack_immediately = true, .m_is_ignore_target_level = true};
};

#pragma once

#include <vector>

#include "level/flow/enemy_orders.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

/// A trap that pours a crowd of enemies out of its children, the spawn points, when anything walks into it.
class TrapHordeZombies : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

    /// When it fires.
    Event<> OnActivate;

protected:
    void OnCreate() override;

    /// Takes one enemy from the pool at a spawn point; null when none came. A networked trap also spawns it on
    /// every device here.
    virtual Object* SpawnEnemy(const Template* enemy, const Object& point);

private:
    static constexpr int kMostEnemies = 100;
    static constexpr Seconds kFirstDelay{1};

    Routine Pour();

    /// Fired, or disarmed for want of enemies or spawn points.
    bool m_is_activate = false;
    std::vector<const Template*> m_enemys;
    std::vector<Handle<Object>> m_spawn_points;
    float m_timer_spawn = 0.3f;
    /// A part of one counts as one.
    float m_count_zombie_spawn = 5;
    EnemyOrders m_orders{.m_is_attack_immediately = true};
};

/*
 * The first touch starts Pour, which after a short delay brings random enemies from the pool to
 * random spawn points, gives them their orders, and finally calls Remove. One flag serves both as
 * "already fired" and as "nothing to spawn", so OnTriggerEnter needs a single test.
 */
#include "level/hazards/trap_horde_zombies.h"

#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/random.h"

void TrapHordeZombies::Describe(Fields& fields) {
    fields("m_enemys", m_enemys);
    fields("m_timer_spawn", m_timer_spawn);
    fields("m_count_zombie_spawn", m_count_zombie_spawn);
    m_orders.Describe(fields);
}

void TrapHordeZombies::OnTriggerEnter(Collider&) {
    if (m_is_activate) return;
    OnActivate.Raise();
    StopRoutines();
    Run(Pour());
    m_is_activate = true;
}

void TrapHordeZombies::OnCreate() {
    // Without enemies the points are not gathered, so the check for empty points below disarms the
    // trap in both cases.
    if (!m_enemys.empty()) {
        for (const auto& child : Owner().Children()) m_spawn_points.emplace_back(child);
    }
    if (m_spawn_points.empty()) {
        m_is_activate = true;
        return;
    }
    // A negative count becomes 1, zero stays zero and spawns nothing, and 250 is cut to 100.
    if (m_count_zombie_spawn < 0) m_count_zombie_spawn = 1;
    m_count_zombie_spawn = std::min(m_count_zombie_spawn, static_cast<float>(kMostEnemies));
}

Object* TrapHordeZombies::SpawnEnemy(const Template* enemy, const Object& point) { return Pool::SpawnAt(enemy, point); }

Routine TrapHordeZombies::Pour() {
    co_await kFirstDelay;
    // A count of 2.5 passes for 0, 1 and 2, which makes three turns. A turn in which no enemy came
    // is still used up.
    for (int spawned = 0; m_count_zombie_spawn > static_cast<float>(spawned); ++spawned) {
        const Template* enemy = m_enemys.empty() ? nullptr : Random::Pick(m_enemys);
        const Object* point = m_spawn_points.empty() ? nullptr : Random::Pick(m_spawn_points).Get();
        if (Object* spawned_enemy = point ? SpawnEnemy(enemy, *point) : nullptr) m_orders.Deploy(*spawned_enemy);
        co_await Seconds{m_timer_spawn};
    }
    Remove();
}

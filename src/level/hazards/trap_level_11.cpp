/*
 * Releases waves in sequence, using two routines for each. Wave starts SpawnWave beside itself,
 * waits for m_spawn_end and then for m_enemys_check to empty, and goes on to the next index or
 * destroys the trap after the last. SpawnWave fills that list, and OnFrame strikes out enemies
 * that are gone.
 */
#include "level/hazards/trap_level_11.h"

#include "core/services/sounds.h"
#include "level/enemies/enemy_stat.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/random.h"

void TrapLevel_11::EnemyContainer::Describe(Fields& fields) {
    fields("m_timer_spawn", m_timer_spawn);
    fields("m_count_zombie_spawn", m_count_zombie_spawn);
    m_orders.Describe(fields);
    fields("m_enemys", m_enemys);
    fields("m_number_spawn_point", m_number_spawn_point);
}

void TrapLevel_11::Describe(Fields& fields) {
    fields("m_enemys", m_enemys);
    fields("m_spawn_points", m_spawn_points);
    fields("m_sound_roar", m_sound_roar);
}

void TrapLevel_11::OnTriggerEnter(Collider&) {
    if (m_is_activate) return;
    StopRoutines();
    Run(Wave(0));
    m_is_activate = true;
}

void TrapLevel_11::OnCreate() { m_is_activate = m_enemys.empty() || m_spawn_points.empty(); }

void TrapLevel_11::OnFrame() {
    if (!m_is_activate) return;
    // An enemy leaves the list when its handle is empty, or when it is dead, inactive or in
    // another life. If it was noted in life 3 and the pool has since reissued it in life 4, it no
    // longer holds up the wave, though it is alive.
    std::erase_if(m_enemys_check, [](const Survivor& survivor) {
        const EnemyStat* stat = survivor.m_stat;
        return !stat || stat->IsDead() || !stat->Owner().IsActive() || stat->Owner().Life() != survivor.m_life;
    });
}

Routine TrapLevel_11::Wave(int index) {
    if (index < 0 || index >= static_cast<int>(m_enemys.size())) co_return;
    co_await kPause;
    // Still true from the wave before, so it must be cleared before SpawnWave starts, or the first
    // loop would end at its first check.
    m_spawn_end = false;
    Run(SpawnWave(index));
    // The list may be empty while enemies are still to come, so the end of spawning is awaited
    // first. By default spawning takes about 1 + 5 * 0.3 = 2.5 seconds, so the first check, at 3,
    // normally finds it done.
    do {
        co_await kBetweenChecks;
    } while (!m_spawn_end);
    while (!m_enemys_check.empty()) co_await kBetweenChecks;
    co_await kPause;
    if (index + 1 < static_cast<int>(m_enemys.size())) {
        Run(Wave(index + 1));
    } else {
        Owner().Destroy();
    }
}

Routine TrapLevel_11::SpawnWave(int index) {
    m_enemys_check.clear();
    sounds::Overlap(m_sound_roar, kLowestRoarPitch);
    co_await kPause;
    // The reference is held across the waits below, so m_enemys must not be changed while a wave
    // is spawning.
    const EnemyContainer& wave = m_enemys[static_cast<std::size_t>(index)];
    for (int spawned = 0; wave.m_count_zombie_spawn > static_cast<float>(spawned); ++spawned) {
        const Template* enemy = wave.m_enemys.empty() ? nullptr : Random::Pick(wave.m_enemys);
        const Object* point = SpawnPoint(wave);
        if (Object* spawned_enemy = point ? Pool::SpawnAt(enemy, *point) : nullptr) {
            wave.m_orders.Deploy(*spawned_enemy);
            // An enemy without an EnemyStat is let loose but not tracked, so the next wave does
            // not wait for it.
            if (EnemyStat* stat = spawned_enemy->Get<EnemyStat>()) {
                m_enemys_check.push_back({stat, spawned_enemy->Life()});
            }
        }
        co_await Seconds{wave.m_timer_spawn};
    }
    m_spawn_end = true;
}

const Object* TrapLevel_11::SpawnPoint(const EnemyContainer& wave) const {
    const std::size_t count = m_spawn_points.size();
    if (count == 0) return nullptr;
    const int index = wave.m_number_spawn_point.empty() ? 0 : Random::Pick(wave.m_number_spawn_point);
    // With three points, 1 gives the second, while 3 or -1 gives the first. The sign is tested
    // before the cast, which would turn -1 into a huge number.
    return m_spawn_points[index >= 0 && static_cast<std::size_t>(index) < count ? static_cast<std::size_t>(index) : 0];
}

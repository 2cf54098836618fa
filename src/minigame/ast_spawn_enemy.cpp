/*
 * A schedule routine goes through timed phases, each running one or two spawner routines and then
 * stopping them, and ends by starting two spawners that it never stops. A spawner asks anew for
 * each enemy which template to use and how long to wait for the next. OnStart() places the spawn
 * column, whose x Spawn() reads for each enemy.
 */
#include "minigame/ast_spawn_enemy.h"

#include "platform/graphics/camera.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/random.h"

namespace {

using Wave = AstSpawnEnemy::Wave;

constexpr Seconds kOpening{3};
constexpr Seconds kBreak{3};
constexpr Seconds kWaveWarmUp{1};
/// The spawn column stands this far beyond the right edge of the screen.
constexpr float kOffScreen = 1;
/// The third enemy's wave comes from a column that reaches this much further up and down.
constexpr float kWideColumn = 1;

}  // namespace

void AstSpawnEnemy::Describe(Fields& fields) {
    fields.Require("m_cam", m_cam);
    fields.Require("m_all", m_all);
    fields.Require("m_point_1", m_point_1);
    fields.Require("m_point_2", m_point_2);
    fields("m_enemy_1", m_enemy_1);
    fields("m_enemy_2", m_enemy_2);
    fields("m_enemy_3", m_enemy_3);
    fields("m_enemy_4", m_enemy_4);
}

void AstSpawnEnemy::OnStart() {
    const Pose view = m_cam->View();
    // The edge is worked out once, so a camera that moves afterwards does not take the column
    // along.
    m_all->SetPosition({view.m_position.x + view.m_scale.x + kOffScreen, view.m_position.y});
}

void AstSpawnEnemy::SetEnableSpawn(bool is_enable) {
    // This ends the spawners as well as the schedule, so a restart does not leave two sets of
    // waves running.
    StopRoutines();
    if (is_enable) Run(wave_manage());
}

Routine AstSpawnEnemy::wave_manage() {
    co_await kOpening;
    // A phase with one wave names it twice.
    co_await Phase(Wave::WAVE_1, Wave::WAVE_1, 30);
    co_await Phase(Wave::WAVE_2, Wave::WAVE_2, 40);
    co_await Phase(Wave::WAVE_3, Wave::WAVE_3, 5);
    co_await Phase(Wave::WAVE_4, Wave::WAVE_4, 30);
    co_await Phase(Wave::WAVE_5, Wave::WAVE_5, 10);
    co_await Phase(Wave::WAVE_6, Wave::WAVE_6, 60);
    co_await Phase(Wave::WAVE_5, Wave::WAVE_3, 20);
    Run(Spawner(Wave::WAVE_7));
    Run(Spawner(Wave::SPECIAL));
}

Routine AstSpawnEnemy::Phase(Wave first, Wave second, float seconds) {
    const RoutineId one = Run(Spawner(first));
    // With the same wave named twice, a second spawner would double its enemies, so the second id
    // stays empty.
    const RoutineId other = second == first ? RoutineId{} : Run(Spawner(second));
    // The spawners' warm-up counts towards this time: the 5 s phase of WAVE_3 spawns for about 4
    // s, an enemy every 0.3 s, which makes about 14.
    co_await Seconds{seconds};
    StopRoutine(one);
    StopRoutine(other);
    co_await kBreak;
}

Routine AstSpawnEnemy::Spawner(Wave wave) {
    co_await kWaveWarmUp;
    while (true) {
        Spawn(wave);
        const float interval = IntervalOf(wave);
        co_await Seconds{interval};
    }
}

const Template* AstSpawnEnemy::EnemyOf(Wave wave) const {
    switch (wave) {
        case Wave::WAVE_1:
        case Wave::WAVE_3: return m_enemy_1;
        case Wave::WAVE_2: return Random::Percent() < 20 ? m_enemy_2 : m_enemy_1;
        case Wave::WAVE_4: return m_enemy_3;
        case Wave::WAVE_5: return m_enemy_2;
        case Wave::WAVE_6:
        case Wave::WAVE_7:
            if (Random::Percent() < 30) return m_enemy_1;
            // A second draw splits the remaining 70 percent evenly, so enemy 2 and enemy 3 each
            // come about 35 percent of the time.
            return Random::Percent() < 50 ? m_enemy_2 : m_enemy_3;
        case Wave::SPECIAL: return m_enemy_4;
    }
    return nullptr;
}

float AstSpawnEnemy::IntervalOf(Wave wave) const {
    switch (wave) {
        case Wave::WAVE_1: return 2;
        case Wave::WAVE_2: return 1;
        case Wave::WAVE_3:
        case Wave::WAVE_5: return 0.3f;
        case Wave::WAVE_4: return Random::Real(1, 2.5f);
        case Wave::WAVE_6: return 0.8f;
        case Wave::WAVE_7: return 0.7f;
        case Wave::SPECIAL: return static_cast<float>(Random::Int(5, 10));
    }
    return 1;
}

void AstSpawnEnemy::Spawn(Wave wave) const {
    const Template* enemy = EnemyOf(wave);
    // The two points may stand in either order. With their y at -3 and 3, WAVE_4 spawns between -4
    // and 4 and the other waves between -3 and 3.
    float lowest = std::min(m_point_1->Position().y, m_point_2->Position().y);
    float highest = std::max(m_point_1->Position().y, m_point_2->Position().y);
    if (wave == Wave::WAVE_4) {
        lowest -= kWideColumn;
        highest += kWideColumn;
    }
    Pool::Spawn(enemy, {m_all->Position().x, Random::Real(lowest, highest)}, Owner().Angle());
}

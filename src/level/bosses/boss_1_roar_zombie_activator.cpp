/*
 * Turns each roar event into a timed wave of zombies. The boss's health picks a tier, the tier
 * picks the templates and the count, and a routine spawns them one by one at random spawn points.
 * A new roar replaces the routine that is running, so two waves never overlap.
 */
#include "level/bosses/boss_1_roar_zombie_activator.h"

#include "core/events.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/random.h"

namespace {

constexpr float kMediumBelow = 50;
constexpr float kHardBelow = 25;
constexpr float kWarning = 1;
/// Children, the spawn points among them, beyond which no more zombies come.
constexpr std::size_t kMostChildren = 35;

}  // namespace

void Boss_1_RoarZombieActivator::Boss1Roar(float procente_health_boss) {
    // Both limits belong to the harder tier: 51 gives EASY, exactly 50 gives MEDIUM, and exactly
    // 25 gives HARD.
    m_curr_spawn_type = procente_health_boss > kMediumBelow ? SpawnType::EASY
                        : procente_health_boss > kHardBelow ? SpawnType::MEDIUM
                                                            : SpawnType::HARD;
    StopRoutines();
    Run(SpawnEnemy(m_curr_spawn_type));
}

void Boss_1_RoarZombieActivator::Describe(Fields& fields) {
    fields("m_enemys_easy", m_enemys_easy);
    fields("m_enemys_medium", m_enemys_medium);
    fields("m_enemys_hard", m_enemys_hard);
    fields("m_timer_spawn", m_timer_spawn);
    fields("m_count_zombie_spawn_easy", m_count_zombie_spawn_easy);
    fields("m_count_zombie_spawn_medium", m_count_zombie_spawn_medium);
    fields("m_count_zombie_spawn_hard", m_count_zombie_spawn_hard);
    fields("m_is_attack_immediately", m_orders.m_is_attack_immediately);
}

void Boss_1_RoarZombieActivator::OnCreate() {
    // Taken once, before any zombie is spawned here, so zombies that become children later are not
    // used as spawn points.
    for (const auto& child : Owner().Children()) m_spawn_points.emplace_back(child);
}

void Boss_1_RoarZombieActivator::OnEnable() {
    WhileEnabled(events::Boss1Roar.Listen([this](float procente_health_boss) { Boss1Roar(procente_health_boss); }));
}

void Boss_1_RoarZombieActivator::Release(Object& zombie) const { m_orders.Deploy(zombie, &Owner()); }

Boss_1_RoarZombieActivator::Wave Boss_1_RoarZombieActivator::WaveOf(SpawnType type) const {
    switch (type) {
        case SpawnType::MEDIUM: return {m_enemys_medium, m_count_zombie_spawn_medium};
        case SpawnType::HARD: return {m_enemys_hard, m_count_zombie_spawn_hard};
        case SpawnType::EASY: break;
    }
    return {m_enemys_easy, m_count_zombie_spawn_easy};
}

Routine Boss_1_RoarZombieActivator::SpawnEnemy(SpawnType type) {
    const Wave wave = WaveOf(type);
    co_await Seconds{kWarning};
    // Without templates or places to spawn them there is no wave.
    if (wave.m_enemys.empty() || m_spawn_points.empty()) co_return;
    // A full crowd ends the wave rather than pausing it. A count of 2.5 lets k run through 0, 1
    // and 2, so three turns.
    for (int k = 0; static_cast<float>(k) < wave.m_count && Owner().Children().size() <= kMostChildren; ++k) {
        const Template* enemy = Random::Pick(wave.m_enemys);
        // The handle may have lost its object; that turn then spawns nothing but still counts and
        // still waits.
        const Object* point = Random::Pick(m_spawn_points).Get();
        Object* zombie = point ? Pool::Spawn(enemy, point->Position(), point->Angle()) : nullptr;
        if (zombie) Release(*zombie);
        co_await Seconds{m_timer_spawn};
    }
}

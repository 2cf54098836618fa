#pragma once

#include <vector>

#include "core/services/clip_names.h"
#include "level/flow/enemy_orders.h"
#include "platform/scene/object.h"

class EnemyStat;

/// A trap that lets waves of enemies loose one after the other, each once the one before has been killed.
class TrapLevel_11 : public Component {
public:
    /// One wave.
    struct EnemyContainer {
        void Describe(Fields& fields);

        float m_timer_spawn = 0.3f;
        /// A part of one counts as one.
        float m_count_zombie_spawn = 5;
        EnemyOrders m_orders{.m_is_attack_immediately = true};
        std::vector<const Template*> m_enemys;
        /// Which of the trap's spawn points it comes out of; one that the trap lacks means the first.
        std::vector<int> m_number_spawn_point{0, 1, 2};
    };

    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    static constexpr Seconds kPause{1};
    static constexpr Seconds kBetweenChecks{3};
    static constexpr float kLowestRoarPitch = 0.9f;

    /// An enemy of the present wave, in the life that the wave gave it: the pool may hand it out again.
    struct Survivor {
        Handle<EnemyStat> m_stat;
        std::uint32_t m_life;
    };

    void OnCreate() override;
    void OnFrame() override;

    Routine Wave(int index);
    Routine SpawnWave(int index);
    const Object* SpawnPoint(const EnemyContainer& wave) const;

    /// Fired, or disarmed for want of waves or spawn points.
    bool m_is_activate = false;
    std::vector<EnemyContainer> m_enemys;
    std::vector<Handle<Object>> m_spawn_points;
    std::vector<Survivor> m_enemys_check;
    SoundName m_sound_roar;
    /// The present wave is all out.
    bool m_spawn_end = false;
};

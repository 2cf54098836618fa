#pragma once

#include "platform/scene/component.h"

class Camera;

/// Sends the space shooter's enemies in from the right of the screen: seven timed waves, and then an endless mix.
class AstSpawnEnemy : public Component {
public:
    /// What the waves of the schedule bring; SPECIAL comes with the endless mix.
    enum class Wave { WAVE_1, WAVE_2, WAVE_3, WAVE_4, WAVE_5, WAVE_6, WAVE_7, SPECIAL };

    void Describe(Fields& fields) override;

    /// Stops every wave; with true, the schedule starts again from its beginning.
    void SetEnableSpawn(bool is_enable);

private:
    void OnStart() override;

    Routine wave_manage();
    /// Runs waves side by side for a while, stops them, and pauses.
    Routine Phase(Wave first, Wave second, float seconds);
    /// After a second, an enemy every interval.
    Routine Spawner(Wave wave);

    const Template* EnemyOf(Wave wave) const;
    float IntervalOf(Wave wave) const;
    void Spawn(Wave wave) const;

    Handle<Camera> m_cam;
    Handle<Object> m_all;
    Handle<Object> m_point_1;
    Handle<Object> m_point_2;
    const Template* m_enemy_1 = nullptr;
    const Template* m_enemy_2 = nullptr;
    const Template* m_enemy_3 = nullptr;
    const Template* m_enemy_4 = nullptr;
};

#pragma once

#include "platform/scene/object.h"

class AbstractPlayerStat;

/// Ends a level once its enemy container is empty, and points the way to the last few.
class TargetKillAllEnemy : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStart() override { Prepare(Owner()); }
    void OnFrame() override;

    /// Finds "Enemy" and "Arrow" below the level's root, and starts the wait for the first count.
    void Prepare(Object& root);

    virtual bool KeepsCount() const { return true; }
    /// Whom the arrow guides.
    virtual AbstractPlayerStat* PlayerOne() const;
    virtual void Win();

private:
    Routine CountEnemies();
    void ShowArrow(bool shown);

    int m_count_enemy = 10;
    float m_time_check_all_enemy_destroy = 5;
    Handle<Object> m_enemy_transform;
    Handle<Object> m_arrow;
    Handle<Object> m_target;
    bool m_shoow_arrow = false;
    Handle<AbstractPlayerStat> m_player_one_stat;
};

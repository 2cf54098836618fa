#pragma once

#include "platform/scene/object.h"

/// Marks the root of a level, whose child "Enemy" holds every enemy that has still to be killed.
class TargetLevel : public Component {
public:
    /// Null outside a level.
    static TargetLevel* GetTargetLevel() { return m_target_level; }
    Object* GetEnemyTransform() const { return m_enemy_transform; }

    static inline Handle<TargetLevel> m_target_level;

private:
    void OnCreate() override;

    Handle<Object> m_enemy_transform;
};

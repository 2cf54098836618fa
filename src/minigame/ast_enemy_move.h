#pragma once

#include "platform/scene/component.h"

class Body;

/// How an enemy of the space shooter flies: straight on with a weave that grows with its height (TYPE_1), or along a
/// loop around its straight course (TYPE_2).
class AstEnemyMove : public Component {
public:
    enum class Type { TYPE_1, TYPE_2 };

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    Type m_type = Type::TYPE_1;
    float m_radius_fly = 1;
    /// Units a second.
    float m_speed = 30;
    /// Radians a second.
    float m_speed_fly = 1;
    Vec2 m_direction{-1, 0};
    Handle<Body> m_rb2d;
    /// Drawn at each spawn, so that enemies of one wave weave apart.
    float m_begin_start_time = 0;
};

#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

class NavAgent;
class SimpleDroneShooter;

/// Flies a drone after a point beside its player, facing its prey or else the way it goes.
class AIDroneMove : public Component {
public:
    enum class EyeDir { LEFT, RIGHT };
    enum class State { WAIT, MOVE_TO_PLAYER };

    Object* TargetPlayer() const { return m_target_player; }
    void SetTargetPlayer(Object* point) { m_target_player = point; }
    void MoveToPlayer() { m_state = State::MOVE_TO_PLAYER; }

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void Look();
    void Face(EyeDir direction);
    void Follow(Vec2 point);

    State m_state = State::WAIT;
    Handle<NavAgent> m_nav_mesh_agent;
    float m_distance_stop = 1;
    float m_speed_run = 5;
    Handle<Object> m_target_player;
    Handle<SimpleDroneShooter> m_simple_drone_shooter;
};

#pragma once

#include "core/constants.h"
#include "platform/scene/component.h"

class Animator;
class NavAgent;
class PlayerStat;
class SimpleSolderShooter;

/// Keeps a companion at a living player's side once he has been met, and has him throw a gift when the level is won.
class AINPSMoveToPlayer : public Component {
public:
    enum class State { WAIT, MOVE_TO_PLAYER };
    using EyeDir = Constants::EyeDir;

    void MoveToPlayer() { m_state = State::MOVE_TO_PLAYER; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnFrame() override;

    Routine KeepCheckingPlayer();
    void Look();
    void Follow();

    const Template* m_bonus = nullptr;
    float m_radius_throw = 1.2f;
    EyeDir m_eye_direction = EyeDir::RIGHT;
    State m_state = State::WAIT;
    Handle<NavAgent> m_nav_mesh_agent;
    float m_distance_stop = 2.5f;
    float m_speed_run = 3.5f;
    Handle<Animator> m_animator;
    Handle<PlayerStat> m_target_player;
    Handle<SimpleSolderShooter> m_simple_solder_shooter;
};

#pragma once

#include <array>

#include "core/constants.h"
#include "core/services/clip_names.h"
#include "level/bosses/boss_walk.h"
#include "platform/scene/component.h"

class AbstractEnemyStat;
class Animator;
class BoxCollider;
class EventRoarBoss1;
class EyeGunBoss_1;
class NavAgent;
class SimpleGunBoss;

/// The boss's brain: a fixed round of walks and attacks with four arm guns and its eye, roars for help once it is
/// badly hurt, and a long death that ends the level.
class BossAI_1 : public Component {
public:
    enum class BossState {
        IDLE,
        BEGIN,
        RANDOM_MOVE,
        SHOOT_FOUR_ARM,
        SHOOT_CIRCLE_EYE,
        SHOOT_FOUR_ARM_ROTATE,
        SHOOT_RANDOM_EYE,
        STAND,
        SHOOT_SPIRAL_EYE,
        SHOOT_SECTOR_EYE,
        ROAR
    };
    enum class StateMove { IDLE, MOVE };
    enum class Phase { FIRST, SECOND };

    /// Wakes it: it walks about, and then begins its round with the arm guns.
    void ActivateBoss();
    void SetState(BossState state, BossState next_state);

    BossState State() const { return m_curr_state; }
    BossState NextState() const { return m_next_state; }
    StateMove GetStateMove() const { return m_walk.IsUnderWay() ? StateMove::MOVE : StateMove::IDLE; }
    Phase GetPhase() const { return m_phase; }
    bool IsDead() const { return m_is_dead; }

    void OnDamage(Object* from_object);
    virtual void OnDestroyEnemy();
    void Roar();
    void EndRoar();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }
    void OnFrame() override;

    /// Its health, in per cent of its full health.
    float HealthPercent() const;
    void PlayRoarSound() const;

    Handle<AbstractEnemyStat> m_enemy_stat;
    std::array<Handle<SimpleGunBoss>, 4> m_guns;
    Handle<EyeGunBoss_1> m_gun_eye;
    Handle<BoxCollider> m_bc2d;
    Handle<NavAgent> m_nav_mesh_agent;
    bool m_is_dead = false;

private:
    void UpdateMove() { m_walk.CheckArrival(); }
    void UpdateAnimation() const;
    void UpdateLook();
    void UpdateLookGun() const;
    void UpdateStateAttak();

    /// Whether a roar begins now, in place of the state that is due.
    bool CheckRoar();
    void MoveToRandomPoint() { m_walk.TryRandomPoint(); }
    void MoveToCentre();
    void ForEachGun(auto action) const;
    void StartEye(void (EyeGunBoss_1::*pattern)()) const;
    void StopEye() const;

    Routine RandomMove();
    Routine ShootFourArm();
    Routine ShootFourArmRotate();
    Routine ShootCircleEye();
    Routine ShootRandomEye();
    Routine ShootSpiralEye();
    Routine ShootSSectorEye();
    /// Fires the arm guns for a while, walking about.
    Routine FireArms(bool is_rotating);
    /// Walks about for so many seconds.
    Routine Wander(float seconds);

    BossState m_curr_state = BossState::BEGIN;
    BossState m_next_state = BossState::RANDOM_MOVE;
    Constants::EyeDir m_eye_direction = Constants::EyeDir::RIGHT;
    Phase m_phase = Phase::FIRST;
    Handle<Animator> m_animator_body;
    Handle<Animator> m_animator_tentacles;
    BossWalk m_walk{kSpeedWalk};
    Vec2 m_centre_point{};
    float m_radius_centre_point = 8;
    BossState m_buff_state = BossState::IDLE;
    float m_colldown_roar = 0;
    bool m_is_first_roar = true;
    Handle<EventRoarBoss1> m_event_roar_boss_1;
    SoundName m_sound_roar;

    static constexpr float kSpeedWalk = 1.5f;
};

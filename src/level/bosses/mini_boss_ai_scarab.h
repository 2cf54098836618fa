#pragma once

#include <vector>

#include "core/constants.h"
#include "core/services/clip_names.h"
#include "core/weapons/volley.h"
#include "level/bosses/boss_walk.h"
#include "platform/scene/component.h"

class AbstractEnemyStat;
class AI_Boss_AttackPlayer;
class Animator;
class NavAgent;
class ParticleEmitter;

/// The king scarab's brain: between short walks it goes for a player, spins a ring of shots, goes for him again,
/// sprays shots about, walks to one of its posts and calls its brood, and then all over again.
class MiniBossAiScarab : public Component {
public:
    enum class BossState {
        IDLE,
        BEGIN,
        RANDOM_MOVE,
        RANDOM_MOVE_TO_LIST_POINT,
        KICK_PLAYER,
        SHOOT_CIRCLE,
        SHOOT_RANDOM,
        CALL_ENEMY
    };
    enum class StateMove { IDLE, MOVE };

    /// Wakes it, for a walk before the first step of its round.
    void ActivateBoss();

    BossState State() const { return m_curr_state; }
    BossState NextState() const { return m_next_state; }
    StateMove GetStateMove() const { return m_walk.IsUnderWay() ? StateMove::MOVE : StateMove::IDLE; }
    bool IsDead() const { return m_is_dead; }

    void OnDestroyEnemy();
    /// The melee has lost its target.
    void OnFindPlayer();
    /// Animation events: the sparks and the ring of the shooting attacks, and the call for help.
    void OnParticle() const;
    void CallEnemy() const;

    void Describe(Fields& fields) override;
    void ListCues(Cues& cues) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { StopParticles(); }
    void OnDisable() override { StopRoutines(); }
    void OnFrame() override;

    void UpdateMove() { m_walk.CheckArrival(); }
    void UpdateAnimation() const;
    void UpdateLook();
    void UpdateStateAttak();
    void MoveToRandomPoint() { m_walk.TryRandomPoint(); }

    /// The step of the round that follows a walk, which moves the round on.
    BossState NextStep();
    void SetMelee(bool on);
    void StopParticles() const;
    float HealthPercent() const;
    Vec2 Muzzle() const;

    Routine RandomMove();
    Routine MoveList();
    Routine KickPlayer();
    Routine ShootCircle();
    Routine ShootRandom();
    Routine CallEnemys();
    /// Opens its wing cases and fires for a while, a ring or a single shot whenever the interval allows.
    Routine Shoot(bool is_ring);

    BossState m_curr_state = BossState::BEGIN;
    BossState m_next_state = BossState::RANDOM_MOVE;
    int m_number_state = 0;
    Constants::EyeDir m_eye_direction = Constants::EyeDir::RIGHT;
    Handle<Animator> m_animator;
    Handle<AbstractEnemyStat> m_enemy_stat;
    Handle<NavAgent> m_nav_mesh_agent;
    BossWalk m_walk{kSpeedWalk};
    Handle<ParticleEmitter> m_particle_sparks;
    Handle<ParticleEmitter> m_particle_circle;
    Handle<AI_Boss_AttackPlayer> m_attack_player;
    Volley m_volley;
    SoundName m_sound_big_kick;
    std::vector<Handle<Object>> m_list_point_move;
    bool m_is_dead = false;
    bool m_is_disable_animation_run = false;

    static constexpr float kSpeedWalk = 2;
};

#pragma once

#include "core/weapons/shared_damage.h"
#include "level/enemies/abstract_ai_attack_player.h"

class AbstractEnemyStat;
class Animator;
class NavAgent;

/// The chase that every attack begins with: up to the target, unless he dies or can't be reached.
class Chaser : public AbstractAIAttackPlayer {
public:
    enum class StateAttack { MOVE_TO_PLAYER, ATTACK };
    enum class TypeMove { RUN, WALK };

    void ToRun();

    void Describe(Fields& fields) override;

    TypeMove m_type_move = TypeMove::RUN;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { StopRoutines(); }

    /// Every frame from reaching the target until `ResumeChase`.
    virtual void Attack() = 0;
    /// Every second.
    virtual void CheckTarget();

    void ResumeChase();
    float DistanceToTarget() const;

    float m_distance_stop = 1;
    SharedDamage m_damage_box = std::make_shared<DamageBox>();
    Handle<Animator> m_animator;
    Handle<AbstractEnemyStat> m_enemy_stat;

private:
    void Chase();
    Routine KeepCheckingTarget();

    float m_speed_run = 3.5f;
    float m_speed_walk = 1.5f;
    StateAttack m_state_attack = StateAttack::MOVE_TO_PLAYER;
    float m_damage = 10;
    float m_pierce_armor = 5;
    Handle<NavAgent> m_nav_mesh_agent;
};

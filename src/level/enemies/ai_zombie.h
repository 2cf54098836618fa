#pragma once

#include <optional>

#include "core/constants.h"
#include "platform/scene/component.h"

class AbstractAIAttackPlayer;
class AbstractEnemyStat;
class AbstractPlayerStat;
class AIZombieRandomBehaviour;
class Animator;
class NavAgent;

/// The brain of every ordinary enemy: it lets it wander until it sees or feels a player, and then lets it attack.
class AIZombie : public Component {
public:
    enum class StateAI { FIND_PLAYER, ATTACK_PLAYER };
    using EyeDir = Constants::EyeDir;

    bool IsDead() const { return m_is_dead; }
    EyeDir GetEyeDir() const { return m_eye_direction; }
    StateAI State() const { return m_state_ai; }
    AbstractPlayerStat* Target() const { return m_target_player; }

    /// Goes for a player without having seen one, now and whenever it has lost him.
    void AttackImmediately();
    /// Turns on the attacker, or on some player if that is none. It never lets go of a target for another.
    virtual void OnDamage(Object* from_object);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { StopRoutines(); }

    /// Whom to attack when no player has drawn its attention. Nothing to go on searching; null to attack nobody, and
    /// ask again later.
    virtual std::optional<AbstractPlayerStat*> ChoosePlayer() const;
    /// The living player that it sees, if any.
    virtual AbstractPlayerStat* LookForPlayer() const;
    virtual void Vanish();

private:
    static constexpr float kReturnToAttack = 3;

    void Search();
    void Attack(AbstractPlayerStat* player);
    void OnFindPlayer();
    void OnDestroyEnemy();
    Routine Watch();

    Object* NearestPlayerObject() const;
    bool CanSee(const AbstractPlayerStat& player) const;
    void Look(EyeDir side);

    bool m_is_immediately_attack_player = false;
    EyeDir m_eye_direction = EyeDir::RIGHT;
    EyeDir m_first_eye_direction = EyeDir::RIGHT;
    bool m_inverse_scale_x = false;
    float m_base_scale_x = 1;
    StateAI m_state_ai = StateAI::FIND_PLAYER;
    Handle<NavAgent> m_nav_mesh_agent;
    Handle<AbstractPlayerStat> m_target_player;
    Handle<AbstractEnemyStat> m_enemy_stat;
    Handle<Animator> m_animator;
    Handle<AIZombieRandomBehaviour> m_ai_zombie_random_behaviour;
    Handle<AbstractAIAttackPlayer> m_attack_player;
    float m_time_find_target = 1;
    float m_radius_find_player = 12;
    bool m_is_dead = false;
    /// It has had a target in this life, and will keep coming back for one.
    bool m_in_attack_mode = false;
    float m_attak_mode_colldown = kReturnToAttack;
};

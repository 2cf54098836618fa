/*
 * Alternates between two states: it follows the target until close enough, stops the agent, and
 * then hands every frame to the subclass's `Attack` until `ResumeChase` is called. A slower
 * routine beside it looks for a new target when the current one is missing or dead. Both states
 * share one navigation agent, so a stop made on arrival lasts until one of these paths resumes it.
 */
#include "level/enemies/chaser.h"

#include "level/enemies/abstract_enemy_stat.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/resources/fields.h"

namespace {

constexpr float kTimeBetweenChecks = 1;

}  // namespace

void Chaser::ToRun() {
    m_type_move = TypeMove::RUN;
    m_nav_mesh_agent->SetSpeed(m_speed_run);
}

void Chaser::Describe(Fields& fields) {
    fields.Sibling(m_animator);
    fields.Sibling(m_enemy_stat);
    fields.Sibling(m_nav_mesh_agent);
    fields("m_speed_run", m_speed_run);
    fields("m_speed_walk", m_speed_walk);
    fields("m_type_move", m_type_move);
    fields("m_distance_stop", m_distance_stop);
    fields("m_damage", m_damage);
    fields("m_pierce_armor", m_pierce_armor);
}

void Chaser::OnCreate() {
    *m_damage_box = {.m_damage = m_damage,
                     .m_pierce_armor = m_pierce_armor,
                     .m_object_damage = Constants::ObjectDamage::PLAYER,
                     .m_type_damage = Constants::TypeDamage::PHYSICAL,
                     .m_from_object = &Owner()};
}

void Chaser::OnEnable() {
    // The speed is derived anew from the type of move, because `HalfLivesRun` puts back only the
    // type when it is disabled.
    m_nav_mesh_agent->SetSpeed(m_type_move == TypeMove::WALK ? m_speed_walk : m_speed_run);
    ResumeChase();
    Run(KeepCheckingTarget());
}

void Chaser::OnFrame() {
    if (!m_target_player) return;
    if (m_state_attack == StateAttack::MOVE_TO_PLAYER) {
        Chase();
    } else {
        Attack();
    }
}

void Chaser::CheckTarget() {
    const bool is_lost = !m_target_player || m_target_player->IsDead();
    if (is_lost && ToFindPlayer()) m_nav_mesh_agent->Resume();
}

void Chaser::ResumeChase() {
    m_state_attack = StateAttack::MOVE_TO_PLAYER;
    m_animator->Play("Idle");
    // The agent of a dead enemy is not resumed, so a late call can't set a corpse walking.
    if (!m_enemy_stat->IsDead()) m_nav_mesh_agent->Resume();
}

float Chaser::DistanceToTarget() const { return Distance(Owner().Position(), m_target_player->Owner().Position()); }

void Chaser::Chase() {
    m_animator->Play(m_type_move == TypeMove::WALK ? "Walk" : "Run");
    // The destination comes first: whether an earlier one could be reached says nothing about where he is now.
    m_nav_mesh_agent->SetDestination(m_target_player->Owner().Position());
    // A partial path ends short of the target. The state stays MOVE_TO_PLAYER, so the next frame
    // chases whatever target there is by then.
    if (m_nav_mesh_agent->IsPathPartial()) {
        ToFindPlayer();
        m_nav_mesh_agent->Resume();
        return;
    }
    // With a stop distance of 1, a target 1.2 away keeps the chase going, and one exactly 1 away
    // ends it.
    if (DistanceToTarget() > m_distance_stop) return;
    m_nav_mesh_agent->Stop();
    m_state_attack = StateAttack::ATTACK;
    m_animator->Play("Idle");
}

Routine Chaser::KeepCheckingTarget() {
    while (true) {
        co_await Seconds{kTimeBetweenChecks};
        CheckTarget();
    }
}

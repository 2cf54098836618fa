/*
 * Places an enemy under its parent, wakes it, and only then gives the orders that its brain and
 * health are to follow.
 */
#include "level/flow/enemy_orders.h"

#include "level/enemies/abstract_enemy_stat.h"
#include "level/enemies/ai_zombie.h"
#include "level/flow/target_level.h"
#include "platform/resources/fields.h"

Object* EnemyOrders::Container() const {
    const TargetLevel* level = TargetLevel::GetTargetLevel();
    return level && !m_is_ignore_target_level ? level->GetEnemyTransform() : nullptr;
}

void EnemyOrders::Deploy(Object& enemy, Object* other_parent) const {
    enemy.SetParent(m_is_ignore_target_level ? other_parent : Container());
    enemy.SetActive(true);
    // An enemy that is still inactive after the wake gets no orders.
    if (!enemy.IsActive()) return;
    if (AIZombie* brain = enemy.Get<AIZombie>(); brain && m_is_attack_immediately) brain->AttackImmediately();
    // Waking refills the health and takes back an earlier override, so a new one has to come
    // afterwards. At 0 or below, the enemy keeps its own.
    if (auto* stat = enemy.Get<AbstractEnemyStat>(); stat && m_health > 0) {
        stat->OverrideHealth(static_cast<float>(m_health));
    }
}

void EnemyOrders::Describe(Fields& fields) {
    fields("m_is_attack_immediately", m_is_attack_immediately);
    fields("m_is_ignore_target_level", m_is_ignore_target_level);
    fields("m_health", m_health);
}

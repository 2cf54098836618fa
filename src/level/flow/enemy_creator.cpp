/*
 * Puts its first child to sleep on creation and deploys it when the trigger is entered, then
 * leaves the container and goes inactive itself.
 */
#include "level/flow/enemy_creator.h"

#include "platform/resources/fields.h"

void EnemyCreator::Describe(Fields& fields) {
    m_orders.Describe(fields);
    fields("m_parent", m_parent);
    fields("m_is_parent", m_is_parent);
}

void EnemyCreator::OnTriggerEnter(Collider&) { Release(m_enemy); }

void EnemyCreator::OnCreate() {
    // With no child, the handle stays null, and the trigger merely retires the creator.
    if (Owner().Children().empty()) return;
    m_enemy = Owner().Children().front();
    m_enemy->SetActive(false);
}

void EnemyCreator::JoinEnemies() { Owner().SetParent(m_orders.Container()); }

void EnemyCreator::Release(Object* enemy) {
    if (enemy) m_orders.Deploy(*enemy, m_is_parent ? m_parent.Get() : nullptr);
    Owner().SetParent(nullptr);
    Owner().SetActive(false);
}

/*
 * Sets up the two-room level and the fights in it. Spawn takes an enemy from the pool and then
 * deploys its orders on it, while Hurt hands a packet straight to the victim's TakeDamage, with no
 * weapon involved.
 */
#include "support/two_rooms_test.h"

#include "level/flow/enemy_orders.h"
#include "level/flow/target_level.h"
#include "platform/resources/catalogue.h"
#include "platform/resources/template.h"
#include "platform/scene/pool.h"

void TwoRoomsTest::Enter() {
    LoadScene("two_rooms");
    Wait(0.6);
}

Object& TwoRoomsTest::Level() { return TargetLevel::GetTargetLevel()->Owner(); }

Object& TwoRoomsTest::Spawn(std::string_view name, Vec2 position, bool attacks, int health) {
    Object& enemy = *Pool::Spawn(Catalogue::Find<Template>("Prefabs/Enemies/" + std::string(name)), position);
    EnemyOrders{.m_is_attack_immediately = attacks, .m_health = health}.Deploy(enemy);
    return enemy;
}

void TwoRoomsTest::Hurt(const Object& victim, const DamageBox& packet) { victim.Get<TakeDamage>()->Damage(packet); }

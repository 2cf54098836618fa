/*
 * Takes the enemy from the pool when the trigger is entered under an active host, networks it and
 * hands it to Release. If networking fails, the enemy goes back to the pool and Release gets null.
 */
#include "net/net_enemy_creator.h"

#include "net/net_relay.h"
#include "platform/network/network_manager.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"

void NetEnemyCreator::Describe(Fields& fields) {
    EnemyCreator::Describe(fields);
    fields("m_enemy", m_enemy);
}

void NetEnemyCreator::OnTriggerEnter(Collider&) {
    if (m_is_spawn || !m_enemy || !NetHost::Active(m_manager)) return;
    // Set before the spawn, so further colliders bring no second enemy; a failed spawn is not
    // tried again until the next enabling.
    m_is_spawn = true;
    Object* enemy = Pool::SpawnAt(m_enemy, Owner());
    if (enemy && !NetHost::SpawnEverywhere(*enemy, m_manager)) {
        Pool::Despawn(*enemy);
        enemy = nullptr;
    }
    Release(enemy);
}

void NetEnemyCreator::OnCreate() {
    m_manager = NetHost::ManagerOf(Owner());
    if (!Owner().Children().empty()) Owner().Children().front()->Destroy();
}

void NetEnemyCreator::OnStart() {
    JoinEnemies();
    Run(Rejoin());
}

Routine NetEnemyCreator::Rejoin() {
    co_await Seconds{kTimeBeforeRejoining};
    JoinEnemies();
}

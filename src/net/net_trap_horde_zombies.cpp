/*
 * Springs the trap only where the manager has a server, and spawns its enemies for all devices.
 */
#include "net/net_trap_horde_zombies.h"

#include "net/net_relay.h"
#include "platform/network/network_manager.h"
#include "platform/scene/pool.h"

void NetTrapHordeZombies::OnTriggerEnter(Collider& other) {
    if (NetHost::Active(m_manager)) TrapHordeZombies::OnTriggerEnter(other);
}

void NetTrapHordeZombies::OnCreate() {
    TrapHordeZombies::OnCreate();
    // Looked up once here, because both the trigger and the spawning ask it.
    m_manager = NetHost::ManagerOf(Owner());
}

Object* NetTrapHordeZombies::SpawnEnemy(const Template* enemy, const Object& point) {
    Object* spawned = Pool::SpawnAt(enemy, point);
    if (!spawned || NetHost::SpawnEverywhere(*spawned, m_manager)) return spawned;
    // An enemy that can't be spawned for the others goes back to the pool, so none stands on this
    // device alone.
    Pool::Despawn(*spawned);
    return nullptr;
}

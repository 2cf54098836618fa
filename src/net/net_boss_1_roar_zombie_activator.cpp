#include "net/net_boss_1_roar_zombie_activator.h"

#include "net/net_relay.h"
#include "platform/network/network_manager.h"
#include "platform/scene/pool.h"

void NetBoss_1_RoarZombieActivator::Boss1Roar(float procente_health_boss) {
    if (NetHost::Active(m_manager)) Boss_1_RoarZombieActivator::Boss1Roar(procente_health_boss);
}

void NetBoss_1_RoarZombieActivator::OnCreate() {
    Boss_1_RoarZombieActivator::OnCreate();
    m_manager = NetHost::ManagerOf(Owner());
}

void NetBoss_1_RoarZombieActivator::Release(Object& zombie) const {
    // Told to attack before it is networked, it picks its target when its attack mode next comes due.
    Boss_1_RoarZombieActivator::Release(zombie);
    if (!NetHost::SpawnEverywhere(zombie, m_manager)) Pool::Despawn(zombie);
}

#include "net/net_boss_1_activate.h"

#include "platform/scene/pool.h"

void NetBoss_1_Activate::OnTriggerEnter(Collider& other) {
    if (NetHost::Decides(Owner())) Boss_1_Activate::OnTriggerEnter(other);
}

void NetBoss_1_Activate::OnCollisionEnter(const Collision& collision) {
    if (NetHost::Decides(Owner())) Boss_1_Activate::OnCollisionEnter(collision);
}

void NetBoss_1_Activate::OnLoaded() {
    m_rpc_despawn = &NetRelay::For(*this).AddRpc<>("RpcDespawn", [this] { Pool::Despawn(Owner()); });
}

void NetBoss_1_Activate::Wake() {
    Boss_1_Activate::Wake();
    // Every device, the host among them, takes the zone away; afterwards no call would reach them.
    m_rpc_despawn->Send();
}

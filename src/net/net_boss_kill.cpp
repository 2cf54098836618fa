/*
 * Sends the call that raises events::NextLevel on the receiving devices, then raises it here
 * directly.
 */
#include "net/net_boss_kill.h"

#include "core/events.h"

void NetBossKill::OnLoaded() {
    m_rpc_next_level = &NetRelay::For(*this).AddRpc<>("RpcNextLevel", [] { events::NextLevel.Broadcast(); });
}

void NetBossKill::Win() {
    m_rpc_next_level->Send();
    events::NextLevel.Broadcast();
}

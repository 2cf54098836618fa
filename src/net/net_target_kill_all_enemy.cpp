/*
 * Ends the level by a remote call to the clients and a broadcast on the host, and finds the host's
 * own player for the arrow.
 */
#include "net/net_target_kill_all_enemy.h"

#include "core/events.h"
#include "core/player/abstract_player_stat.h"
#include "platform/network/net_client.h"
#include "platform/network/net_identity.h"

void NetTargetKillAllEnemy::OnLoaded() {
    // The relay owns the call; Win uses this pointer unchecked, so it must be set first.
    m_rpc_next_level = &NetRelay::For(*this).AddRpc<>("RpcNextLevel", [] { events::NextLevel.Broadcast(); });
}

AbstractPlayerStat* NetTargetKillAllEnemy::PlayerOne() const {
    const NetIdentity* identity = Owner().GetInParents<NetIdentity>();
    const Object* player = identity && identity->Client() ? identity->Client()->LocalPlayer() : nullptr;
    return player ? player->Get<AbstractPlayerStat>() : nullptr;
}

void NetTargetKillAllEnemy::Win() {
    m_rpc_next_level->Send();
    events::NextLevel.Broadcast();
}

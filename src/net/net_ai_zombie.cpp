/*
 * Keeps damage reactions, frame logic and the search for a player on the deciding host, and draws
 * the zombie's target from the server's connections.
 */
#include "net/net_ai_zombie.h"

#include "core/player/abstract_player_stat.h"
#include "net/net_relay.h"
#include "platform/network/net_connection.h"
#include "platform/network/net_server.h"
#include "platform/scene/random.h"

void NetAIZombie::OnDamage(Object* from_object) {
    if (NetHost::Decides(Owner())) AIZombie::OnDamage(from_object);
}

void NetAIZombie::OnFrame() {
    if (NetHost::Decides(Owner())) AIZombie::OnFrame();
}

std::optional<AbstractPlayerStat*> NetAIZombie::ChoosePlayer() const {
    const NetServer* server = NetHost::ServerOf(Owner());
    if (!server || server->Connections().empty()) return std::nullopt;
    const auto& connections = server->Connections();
    // Only one connection is drawn: if it has no player yet, the result is empty even when others
    // have one. The check above keeps the list from being empty here.
    const NetConnection& drawn = *Random::Pick(connections);
    AbstractPlayerStat* player = drawn.Player() ? drawn.Player()->Get<AbstractPlayerStat>() : nullptr;
    if (!player) return std::nullopt;
    return player;
}

AbstractPlayerStat* NetAIZombie::LookForPlayer() const {
    return NetHost::Decides(Owner()) ? AIZombie::LookForPlayer() : nullptr;
}

void NetAIZombie::Vanish() {
    // If the networked removal reports that it did not take place, the zombie vanishes locally
    // instead.
    if (!NetHost::DestroyEverywhere(Owner())) AIZombie::Vanish();
}

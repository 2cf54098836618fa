/*
 * Carries a device's choice of character from its settings to a player on the host. On connecting,
 * the client sends its stored character; the server's handler, registered when the server starts,
 * passes that message to OnCreatePlayer(), which checks it, builds the body, fills in the stats
 * and gives the player to the connection. Errors on either side are only logged, while a stopped
 * client is announced to the rest of the game as an event.
 */
#include "net/main_network_manager.h"

#include <fmt/core.h>

#include "core/events.h"
#include "core/items/body_item.h"
#include "core/player/abstract_player_stat.h"
#include "net/peer_input.h"
#include "net/player_create_net_message.h"
#include "platform/log.h"
#include "platform/network/net_client.h"
#include "platform/network/net_server.h"
#include "platform/resources/template.h"
#include "platform/scene/world.h"
#include "platform/services/settings.h"

namespace {

constexpr char kCharacterKey[] = "CHARACTER_SELECTED";

}  // namespace

PlayerCreateNetMessage MainNetworkManager::StoredCharacter() {
    PlayerCreateNetMessage message{Settings::GetString(kCharacterKey, BodyItem::kFirst)};
    BodyItem* character = PeerInput::IsItemKey(message.Name) ? BodyItem::Find(message.Name) : nullptr;
    // A stored name that is no known character is sent as it is, without values; the host's own
    // check then turns it down.
    if (!character) return message;
    // Has to come before the values are read, so that they include the upgrades.
    character->LoadUpgrades();
    message.Health = character->Health();
    message.Arrmor = character->Arrmor();
    message.Speed = character->Speed();
    return message;
}

void MainNetworkManager::OnClientConnect() {
    NetworkManager::OnClientConnect();
    Client()->Send(StoredCharacter());
}

void MainNetworkManager::OnStopClient() { events::OnStopClient.Broadcast(); }

void MainNetworkManager::OnStartServer() {
    Server()->Handle<PlayerCreateNetMessage>([this](NetConnection& connection, const PlayerCreateNetMessage& message) {
        OnCreatePlayer(connection, message);
    });
}

void MainNetworkManager::OnServerError(NetConnection& connection, std::string_view reason) {
    Log::Warning(fmt::format("OnServerError: client {}, {}", connection.Id(), reason));
}

void MainNetworkManager::OnClientError(std::string_view reason) {
    Log::Warning(fmt::format("OnClientError: {}", reason));
}

void MainNetworkManager::OnCreatePlayer(NetConnection& connection, const PlayerCreateNetMessage& message) {
    // One player for each connection: a repeated message must not build a second body.
    if (connection.Player()) {
        Log::Warning(fmt::format("Client {} has a player already, and asks for another", connection.Id()));
        return;
    }
    // The name comes from another device, so its form is checked before the lookup and the result
    // may still be null.
    const BodyItem* character = PeerInput::IsItemKey(message.Name) ? BodyItem::Find(message.Name) : nullptr;
    const Template* body = character ? character->GetNetBodyPrefab() : nullptr;
    if (!body) {
        // The name is cut to the longest allowed length, so an overlong one cannot flood the log.
        Log::Warning(fmt::format("Client {} asks for \"{}\", which is no character of the networked game",
                                 connection.Id(), FirstCharacters(message.Name, PeerInput::kLongestPlayerName)));
        return;
    }
    const Object* start = GetStartPosition();
    // Without a start position the player appears at the origin with angle 0.
    Object& player = World::Instantiate(*body, start ? start->Position() : Vec2{}, start ? start->Angle() : 0);
    if (auto* stat = player.Get<AbstractPlayerStat>()) {
        // A device that names no health plays the character as he comes.
        if (message.Health > 0) {
            stat->m_health.SetBaseValue(message.Health);
            stat->m_armor.SetBaseValue(message.Arrmor);
            stat->m_speed.SetBaseValue(message.Speed);
        } else {
            stat->TakeBasesFrom(*character);
        }
        // Comes after the bases are set, since the current values are filled from them: a health
        // base of 150 lets the player begin with 150.
        stat->CurrAllValueToMax();
    }
    // Done last, so the connection receives a player whose stats are already complete.
    Server()->AddPlayerForConnection(connection, player);
}

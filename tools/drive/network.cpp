/*
 * Lets a script host, join and ask about connections through the network manager of the current
 * scene. Each function looks the manager up afresh, so no pointer to it is kept between calls, and
 * a scene without one ends in `ScriptError`.
 */
#include "drive/network.h"

#include <fmt/core.h>

#include <optional>

#include "drive/driver.h"
#include "drive/script_error.h"
#include "platform/network/net_client.h"
#include "platform/network/net_server.h"
#include "platform/network/network_discovery.h"
#include "platform/network/network_manager.h"
#include "platform/scene/world.h"

namespace {

NetworkManager& Manager() {
    const std::vector<NetworkManager*> all = World::FindAll<NetworkManager>();
    if (all.empty()) throw ScriptError("the scene has no network manager");
    return *all.front();
}

}  // namespace

void Host() {
    NetworkManager& manager = Manager();
    if (!manager.StartHost()) throw ScriptError("the game can't be hosted here");
    if (auto* discovery = manager.Owner().Get<NetworkDiscovery>()) discovery->AdvertiseServer();
}

void Join(Driver& driver, std::string_view uri, double seconds) {
    NetworkManager& manager = Manager();
    std::string address(uri);
    if (address.empty()) {
        auto* discovery = manager.Owner().Get<NetworkDiscovery>();
        if (!discovery) throw ScriptError("the network manager has no discovery beside it");
        std::optional<std::string> found;
        // Listening begins before the search does, so that an early answer is not missed.
        const Subscription heard =
            discovery->OnServerFound.Listen([&](const ServerResponse& answer) { found = answer.m_uri; });
        discovery->StartDiscovery();
        const bool answered = driver.Until(seconds, [&] { return found.has_value(); });
        // Stopped before the outcome is judged, so that the throw below does not leave the search
        // running.
        discovery->StopDiscovery();
        if (!answered) throw ScriptError(fmt::format("no host answered within {} s", seconds));
        address = *found;
    }
    // The connection is not awaited here; a script that needs it waits with `until` on
    // `connections`.
    manager.StartClient(address);
}

int CountConnections() {
    const NetworkManager& manager = Manager();
    // The server is asked first, because a host has a client half too and would otherwise count as
    // 1.
    if (manager.Server()) return static_cast<int>(manager.Server()->Connections().size());
    return manager.Client() && manager.Client()->IsConnected() ? 1 : 0;
}

std::string BytesSent() {
    const NetServer* server = Manager().Server();
    if (!server) throw ScriptError("only a host sends to clients");
    std::string sent;
    for (const auto& connection : server->Connections()) {
        // With two remote clients at 1200 and 860 bytes the answer is "1200 860"; with none it is
        // empty.
        if (connection->IsLocal()) continue;
        sent += fmt::format("{}{}", sent.empty() ? "" : " ", server->BytesSentTo(*connection));
    }
    return sent;
}

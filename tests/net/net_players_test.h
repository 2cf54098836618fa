#pragma once

#include "net/net_player_stat.h"
#include "net/net_weapons_manager.h"
#include "platform/network/net_client.h"
#include "platform/network/net_identity.h"
#include "platform/network/net_server.h"
#include "platform/network/network_test.h"

/// A host and a client in one process, each with its own networked player. Both read the one virtual input, so
/// whatever a test holds, both players do.
class NetPlayers : public NetworkTest {
protected:
    NetPlayers();

    /// Until both players stand on both devices, armed from their loadouts.
    void Meet();

    /// A player's object as one device holds it.
    static Object& On(const NetworkManager& device, const Object& player);
    template <class T>
    static T& On(const NetworkManager& device, const Object& player) {
        return *On(device, player).Get<T>();
    }

    NetworkManager* m_host = nullptr;
    NetworkManager* m_client = nullptr;
    // Each as the host holds him.
    Handle<Object> m_hosts_player;
    Handle<Object> m_clients_player;
};

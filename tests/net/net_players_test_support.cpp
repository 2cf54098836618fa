/*
 * Brings a host and a client together and finds a player's copy on either device by his network
 * id, which is the same on both.
 */
#include "net_players_test.h"
#include "platform/services/settings.h"

NetPlayers::NetPlayers() {
    Settings::SetString("CHARACTER_SELECTED", "STAN");
    Constants::NET_NAME_PLAYER = "Stan";
}

void NetPlayers::Meet() {
    m_host = &Host("MainNetworkManager");
    m_client = &Join(*m_host, "MainNetworkManager");
    ASSERT_TRUE(Until([&] {
        const auto& connections = m_host->Server()->Connections();
        // The size is tested first, so that neither index runs past the end. Connection 0 is the
        // host's own and 1 the client's.
        if (connections.size() < 2 || !connections[0]->Player() || !connections[1]->Player()) return false;
        m_hosts_player = connections[0]->Player();
        m_clients_player = connections[1]->Player();
        const Object* copy = m_client->Client()->Find(m_hosts_player->Get<NetIdentity>()->NetId());
        return copy && m_client->Client()->LocalPlayer() &&
               m_clients_player->Get<NetWeaponsManager>()->GetCurrMagazineMax() > 0 &&
               On<NetWeaponsManager>(*m_client, *m_clients_player).GetCurrMagazineMax() > 0;
    }));
}

// The device must already know the player, as the result is dereferenced unchecked; Meet waits for
// that.
Object& NetPlayers::On(const NetworkManager& device, const Object& player) {
    return *device.Client()->Find(player.Get<NetIdentity>()->NetId());
}

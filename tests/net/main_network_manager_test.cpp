/*
 * Checks how the network manager gives each connection its player. Hosts and clients run side by
 * side in one process and one world, so objects of all devices are found together, and a test
 * waits until messages have passed before it looks at them. A device asks for a player by the name
 * of its stored character, and the host decides whether that request counts. The last tests cover
 * the stored upgrades that go into the request and the event that tells of a stopped client.
 */
#include "net/main_network_manager.h"

#include "core/events.h"
#include "core/items/body_item.h"
#include "core/player/abstract_player_stat.h"
#include "net/player_create_net_message.h"
#include "platform/network/net_client.h"
#include "platform/network/net_identity.h"
#include "platform/network/net_server.h"
#include "platform/network/network_test.h"
#include "platform/services/settings.h"

namespace {

class Players : public NetworkTest {
protected:
    // The character is stored before any manager exists, so that the first connection already asks
    // for it.
    Players() { Settings::SetString("CHARACTER_SELECTED", "NETDUMMY"); }

    // Counts the players of all devices together, as they share one world: two devices that each
    // see two players give 4.
    static std::size_t CountPlayers() {
        std::size_t count = 0;
        for (const NetIdentity* identity : World::FindAll<NetIdentity>()) {
            if (identity->Owner().Origin() && identity->Owner().Origin()->ResourceName() == "Prefabs/Net/Walker")
                ++count;
        }
        return count;
    }
};

TEST_F(Players, EveryDeviceTheHostIncludedGetsAPlayerOfItsCharacterAtAStartPosition) {
    NetworkManager& host = Host("MainNetworkManager");
    ASSERT_TRUE(Until([&] { return host.Client()->LocalPlayer(); }));
    Object& hosts_player = *host.Client()->LocalPlayer();
    EXPECT_EQ(hosts_player.Position(), Vec2(3, 4));
    EXPECT_EQ(host.Server()->Connections().front()->Player(), &hosts_player);

    NetworkManager& client = Join(host, "MainNetworkManager");
    ASSERT_TRUE(Until([&] { return client.Client()->LocalPlayer(); }));
    Object& clients_player = *client.Client()->LocalPlayer();
    EXPECT_NE(&clients_player, &hosts_player);
    EXPECT_EQ(clients_player.Origin()->ResourceName(), "Prefabs/Net/Walker");
    // Each device sees both players, and owns only its own.
    ASSERT_TRUE(Until([&] { return CountPlayers() == 4; }));
    const std::uint32_t hosts_id = hosts_player.Get<NetIdentity>()->NetId();
    // The host's player is looked up by its id among the client's own objects, where it is a copy
    // that the client must not own.
    EXPECT_FALSE(client.Client()->Find(hosts_id)->Get<NetIdentity>()->IsOwned());
}

TEST_F(Players, TheHostIgnoresASecondPlayerForAConnectionAndNamesThatAreNoCharacter) {
    NetworkManager& host = Host("MainNetworkManager");
    NetworkManager& client = Join(host, "MainNetworkManager");
    ASSERT_TRUE(Until([&] { return client.Client()->LocalPlayer() && CountPlayers() == 4; }));
    Object* first = client.Client()->LocalPlayer();
    // The first name is a valid character, but the connection already has a player. The others
    // match no character, and one of them tries to lead out of the folder by its path.
    for (const char* name : {"NETDUMMY", "NOBODY", "../Body/NETDUMMY", ""}) {
        client.Client()->Send(PlayerCreateNetMessage{name, 1, 2, 3});
    }
    Settle();
    EXPECT_EQ(CountPlayers(), 4u) << "the others are no characters or come twice";
    EXPECT_EQ(client.Client()->LocalPlayer(), first);
    EXPECT_TRUE(client.Client()->IsConnected());

    // A fresh connection that names no character gets no player at all.
    Settings::SetString("CHARACTER_SELECTED", "../Weapons/Knife");
    NetworkManager& stranger = Join(host, "MainNetworkManager");
    // The three connections are the host's own, the first client's and the stranger's, which is
    // the last in the list.
    ASSERT_TRUE(Until([&] { return host.Server()->Connections().size() == 3; }));
    Settle();
    EXPECT_EQ(stranger.Client()->LocalPlayer(), nullptr);
    EXPECT_EQ(host.Server()->Connections().back()->Player(), nullptr);

    // A health that is none gets the character's own.
    NetConnection& connection = *host.Server()->Connections().back();
    // Calls the handler directly, with a health of -5. It can succeed because this connection
    // still has no player.
    static_cast<MainNetworkManager&>(host).OnCreatePlayer(connection, {"STAN", -5, 1, 1});
    ASSERT_NE(connection.Player(), nullptr);
    const AbstractPlayerStat& stat = *connection.Player()->Get<AbstractPlayerStat>();
    EXPECT_EQ(stat.m_health.CurrValue(), BodyItem::Find("STAN")->Health());
}

TEST_F(Players, ADeviceNamesItsStoredCharacterWithTheUpgradesBoughtForIt) {
    Restart();
    const PlayerCreateNetMessage plain = MainNetworkManager::StoredCharacter();
    EXPECT_EQ(plain.Name, "STAN");
    const BodyItem& stan = *BodyItem::Find("STAN");
    EXPECT_EQ(plain.Health, stan.Health());
    Settings::SetInt("STANbuyhealth", 3);
    Settings::SetInt("STANbuyarmor", 2);
    const PlayerCreateNetMessage upgraded = MainNetworkManager::StoredCharacter();
    EXPECT_GT(upgraded.Health, plain.Health);
    // Two levels of armour add exactly 2, while for health only a rise is asked. Speed was not
    // bought, so it must stay as it was.
    EXPECT_EQ(upgraded.Arrmor, plain.Arrmor + 2);
    EXPECT_EQ(upgraded.Speed, plain.Speed);
}

TEST_F(Players, AStoppedClientIsAnnouncedOnTheBus) {
    NetworkManager& host = Host("MainNetworkManager");
    NetworkManager& client = Join(host, "MainNetworkManager");
    ASSERT_TRUE(Until([&] { return client.Client() && client.Client()->IsConnected(); }));
    int stops = 0;
    const Subscription heard = events::OnStopClient.Listen([&] { ++stops; });
    host.StopHost();
    // The host's own client must stop within the call. The joined client hears of it only over the
    // network, so its stop is awaited.
    EXPECT_EQ(stops, 1) << "the host's own client half stops with it";
    ASSERT_TRUE(Until([&] { return stops == 2; })) << "and the joined client loses its host";
    EXPECT_FALSE(client.IsClientActive());
}

}  // namespace

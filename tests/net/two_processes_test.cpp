#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "net/main_network_manager.h"
#include "platform/network/net_client.h"
#include "platform/network/net_identity.h"
#include "platform/network/net_server.h"
#include "platform/network/network_discovery.h"
#include "platform/network/network_test.h"
#include "platform/services/settings.h"

namespace {

class TwoProcesses : public NetworkTest {
protected:
    TwoProcesses() { Settings::SetString("CHARACTER_SELECTED", "NETDUMMY"); }

    std::string Fields() const { return fmt::format("m_free_port: true, m_discovery_port: {}", m_discovery_port); }

    /// The joining device, in a process of its own: it finds the host by its search, joins, moves its player,
    /// sends a command and waits for the host's answer. Its exit status tells how far it came.
    [[noreturn]] void PlayTheGuest() {
        enum Status { Done = 0, NoHost = 10, NoPlayer, NoCount, NoCall };
        NetworkManager& guest = Device("guest", "MainNetworkManager", Fields());
        std::optional<std::string> uri;
        NetworkDiscovery& search = *guest.Owner().Get<NetworkDiscovery>();
        // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): it listens for as long as it is kept
        const Subscription heard =
            search.OnServerFound.Listen([&](const ServerResponse& answer) { uri = answer.m_uri; });
        search.StartDiscovery();
        if (!Until([&] { return uri.has_value(); }, 10)) _exit(NoHost);
        search.StopDiscovery();
        guest.StartClient(*uri);
        if (!Until([&] { return guest.Client() && guest.Client()->LocalPlayer(); }, 10)) _exit(NoPlayer);
        Object& player = *guest.Client()->LocalPlayer();
        player.SetPosition({-6, 1.5f});
        Probe& probe = *player.Get<Probe>();
        probe.m_add.Send(3);
        if (!Until([&] { return probe.m_count.Get() == 3; }, 10)) _exit(NoCount);
        if (!Until([&] { return probe.m_heard == std::vector<std::string>{"welcome"}; }, 10)) _exit(NoCall);
        Settle(10);
        _exit(Done);
    }

    std::uint16_t m_discovery_port = static_cast<std::uint16_t>(30000 + getpid() % 10000);
};

TEST_F(TwoProcesses, AGuestFindsTheHostJoinsAndPlaysWithIt) {
    const pid_t guest = fork();
    ASSERT_NE(guest, -1);
    if (guest == 0) PlayTheGuest();

    NetworkManager& host = Device("host", "MainNetworkManager", Fields());
    ASSERT_TRUE(host.StartHost());
    host.Owner().Get<NetworkDiscovery>()->AdvertiseServer();
    Handle<Object> guests_player;
    bool moved = false;
    int status = -1;
    const bool ended = Until(
        [&] {
            const auto& connections = host.Server()->Connections();
            if (connections.size() == 2 && connections[1]->Player()) guests_player = connections[1]->Player();
            Probe* probe = guests_player.Get() ? guests_player->Get<Probe>() : nullptr;
            // Shown a moment behind, as every follower is; so it is watched for, and the guest is only welcomed,
            // and so let go, once its player has been seen where it put it.
            if (guests_player.Get() && Distance(guests_player->Position(), Vec2(-6, 1.5f)) < 0.01f) moved = true;
            if (probe && moved && probe->m_count.Get() == 3 && probe->m_heard.empty()) probe->m_say.Send("welcome");
            return waitpid(guest, &status, WNOHANG) == guest;
        },
        30);
    if (!ended) {
        kill(guest, SIGKILL);
        waitpid(guest, &status, 0);
    }
    ASSERT_TRUE(ended);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no host found, 11: no player, 12: no command, 13: no remote call";
    ASSERT_NE(guests_player.Get(), nullptr);
    EXPECT_TRUE(moved) << "the guest moved its player itself";
    // The guest's leaving takes its player away.
    ASSERT_TRUE(Until([&] { return host.Server()->Connections().size() == 1; }, 10));
}

}  // namespace

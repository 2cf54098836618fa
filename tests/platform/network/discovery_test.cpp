/*
 * Lets a guest find a host by searching the local network and join it through the address in the
 * answer, then feeds a bare search with packets it has to ignore. Both sides of a search must use
 * the same discovery port, while the game's own port is any free one and is learnt from the
 * answer.
 */
#include "platform/network/discovery.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/network/net_server.h"
#include "platform/network/network_discovery.h"
#include "platform/network/network_test.h"
#include "platform/scene/time.h"

namespace {

using Discovering = NetworkTest;

/// A port of this test's own, so that tests that run at once don't hear each other's hosts.
std::uint16_t DiscoveryPort() { return static_cast<std::uint16_t>(40000 + getpid() % 20000); }

// Sends one datagram to a port on this machine. Port and address go in network byte order, hence
// htons and htonl.
void SendRaw(std::uint16_t port, std::span<const std::uint8_t> bytes) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    sendto(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    close(socket);
}

TEST_F(Discovering, ASearchFindsAHostOnLoopbackAndJoinsItByItsAnswer) {
    const std::string fields = fmt::format("m_free_port: true, m_discovery_port: {}", DiscoveryPort());
    NetworkManager& host = Device("host", "NetworkManager", fields);
    NetworkManager& guest = Device("guest", "NetworkManager", fields);
    ASSERT_TRUE(host.StartHost());
    host.Owner().Get<NetworkDiscovery>()->AdvertiseServer();

    std::vector<ServerResponse> found;
    NetworkDiscovery& search = *guest.Owner().Get<NetworkDiscovery>();
    const Subscription heard = search.OnServerFound.Listen([&](const ServerResponse& response) {
        // Two processes whose ids differ by 20000 get the same discovery port, so a stranger's
        // host may still answer. Only answers with this host's id count.
        if (response.m_server_id == host.ServerId()) found.push_back(response);
    });
    search.StartDiscovery();
    const EndPoint loopback{"127.0.0.1", host.Server()->Port()};
    const auto by_loopback = [&] {
        // The host may answer from several addresses; the test waits for the one on loopback, as
        // that is there on every machine.
        return std::ranges::find(found, loopback, &ServerResponse::m_end_point) != found.end();
    };
    ASSERT_TRUE(Until(by_loopback));
    const ServerResponse answer = *std::ranges::find(found, loopback, &ServerResponse::m_end_point);
    EXPECT_EQ(answer.m_uri, fmt::format("graveshift://127.0.0.1:{}", loopback.m_port));
    // It asks again and again, and the host answers every time.
    const std::size_t first_round = found.size();
    ASSERT_TRUE(Until([&] { return found.size() > first_round; }));

    search.StopDiscovery();
    // Joins by the text of the answer and not by a known port, so the address has to be usable as
    // it was sent.
    guest.StartClient(answer.m_uri);
    ASSERT_TRUE(Until([&] { return host.Server()->Connections().size() == 2; }));
}

TEST_F(Discovering, IgnoresWhatIsNotAnAnswerOfItsVersion) {
    const std::unique_ptr<Discovery> search = Discovery::Search(DiscoveryPort(), NetworkManager::kVersion);
    // Each packet has one flaw. This one is whole but of another version; the next has the right
    // version but ends after two bytes where ten should follow.
    PacketWriter other_version;
    other_version.U32(0x48535647);
    other_version.U32(NetworkManager::kVersion + 1);
    other_version.U8(2);
    other_version.I64(5);
    other_version.U16(7777);
    PacketWriter cut_short;
    cut_short.U32(0x48535647);
    cut_short.U32(NetworkManager::kVersion);
    cut_short.U8(2);
    cut_short.U16(1);
    for (const PacketWriter* packet : {&other_version, &cut_short}) SendRaw(search->Port(), packet->Data());
    // Plain noise, with neither the right beginning nor a version.
    SendRaw(search->Port(), std::vector<std::uint8_t>(300, 0xab));

    std::vector<ServerResponse> found;
    // Datagrams take a moment to arrive, so the search is polled over several rounds before the
    // empty list means anything.
    for (int i = 0; i < 20; ++i) {
        search->Poll(Time::RealNow(), found);
        Settle(1);
    }
    EXPECT_TRUE(found.empty());
}

}  // namespace

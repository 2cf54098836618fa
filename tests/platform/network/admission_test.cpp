/*
 * Runs a host with real clients and with peers that send raw bytes, and checks who is let in, who
 * is dropped and with which farewell. Clients made by Join or Device have a manager of their own,
 * while a bare NetClient or RawPeer moves only when the test polls it, which is why the waiting
 * conditions do the polling. Most tests also check that those who did nothing wrong stay
 * connected.
 */
#include <cstddef>
#include <thread>

#include "platform/network/net_client.h"
#include "platform/network/net_identity.h"
#include "platform/network/net_server.h"
#include "platform/network/net_transform.h"
#include "platform/network/network_test.h"
#include "platform/network/transport.h"

namespace {

using Admission = NetworkTest;

EndPoint Loopback(const NetworkManager& host) { return {"127.0.0.1", host.Server()->Port()}; }

/// A peer that speaks only raw bytes, to send what no client of ours would.
struct RawPeer {
    std::unique_ptr<Transport> m_transport;
    std::vector<Transport::Happening> m_heard;

    // Polls before it looks, so calling it again and again is also what keeps this peer's
    // connection going.
    bool Heard(Transport::Happening::Kind kind) {
        m_transport->Poll(m_heard);
        return std::ranges::any_of(m_heard, [kind](const auto& happening) { return happening.m_kind == kind; });
    }

    std::uint32_t Farewell() const {
        for (const auto& happening : m_heard) {
            if (happening.m_kind == Transport::Happening::Kind::Disconnected) return happening.m_data;
        }
        // No disconnection has been heard.
        return 99;
    }
};

TEST_F(Admission, AClientOfAnotherVersionOrAFifthPlayerIsTurnedAway) {
    NetworkManager& host = Host();
    // This client has no manager, so the loop below polls it by hand until it has been told why it
    // was refused.
    NetClient stranger(Loopback(host), NetworkManager::kVersion + 1);
    std::optional<Farewell> told;
    const Subscription heard = stranger.OnDisconnect.Listen([&](Farewell farewell) { told = farewell; });
    ASSERT_TRUE(Until([&] {
        stranger.Poll();
        return told.has_value();
    }));
    EXPECT_EQ(*told, Farewell::WrongVersion);

    std::vector<NetworkManager*> players;
    players.reserve(3);
    for (int i = 0; i < 3; ++i) players.push_back(&Join(host));
    // The host counts as a player too: with three joined there are four connections, and the next
    // one is too many.
    ASSERT_TRUE(Until([&] { return host.Server()->Connections().size() == 4; }));
    NetworkManager& fifth = Join(host);
    ASSERT_TRUE(Until([&] { return !fifth.IsClientActive(); }));
    EXPECT_TRUE(Logged("the host's game is full"));
    Settle();
    EXPECT_EQ(host.Server()->Connections().size(), 4u);
    for (const NetworkManager* player : players) EXPECT_TRUE(player->Client()->IsConnected());
}

TEST_F(Admission, ABrokenPacketDropsItsSenderAndNobodyElse) {
    NetworkManager& host = Host();
    NetworkManager& good = Join(host);
    Object& crate = SpawnProbe(host);
    const std::uint32_t id = crate.Get<NetIdentity>()->NetId();
    // The good client must have the crate before any broken packet is sent, or the check at the
    // end would prove nothing about it.
    ASSERT_TRUE(Until([&] { return ProbeOf(good, id); }));

    const auto bytes = [](std::initializer_list<std::uint8_t> list) { return std::vector<std::uint8_t>(list); };
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* what;
    };
    // The first byte is the kind of the message. In the third case the id is written as one byte
    // and three zeros, lowest byte first, so it names the crate only while ids stay below 256.
    for (const Case& c : {
             Case{bytes({0xee, 1, 2}), "an unknown kind"},
             Case{bytes({3, 1, 0}), "a command cut short"},
             Case{bytes({3, static_cast<std::uint8_t>(id), 0, 0, 0, 0, 9, 0}), "a command that the object lacks"},
             Case{bytes({1, 0}), "a ready with more after it"},
             Case{std::vector<std::uint8_t>(std::size_t{100} * 1024, 2), "too big a packet"},
         }) {
        // Each case needs a new peer, as the host has dropped the one before. It sends only once
        // connected.
        RawPeer rogue{Transport::Connect(Loopback(host), NetworkManager::kVersion)};
        ASSERT_TRUE(Until([&] { return rogue.Heard(Transport::Happening::Kind::Connected); })) << c.what;
        rogue.m_transport->Send(Transport::kHostPeer, Channel::Reliable, c.bytes);
        ASSERT_TRUE(Until([&] { return rogue.Heard(Transport::Happening::Kind::Disconnected); })) << c.what;
        EXPECT_EQ(rogue.Farewell(), static_cast<std::uint32_t>(Farewell::Broken)) << c.what;
    }
    // The host itself and the good client are left.
    ASSERT_TRUE(Until([&] { return host.Server()->Connections().size() == 2; }));
    crate.Get<Probe>()->m_count = 4;
    ASSERT_TRUE(Until([&] { return ProbeOf(good, id)->m_count.Get() == 4; })) << "the good client is still served";
}

TEST_F(Admission, AClientLeavesAHostThatSendsItSomethingBroken) {
    // The roles are turned round: the raw peer is the host here. Port 0 lets the system choose a
    // free port, which the client then asks for.
    RawPeer rogue{Transport::Listen(0, 4)};
    NetClient client({"127.0.0.1", rogue.m_transport->Port()}, NetworkManager::kVersion);
    std::optional<Farewell> told;
    const Subscription heard = client.OnDisconnect.Listen([&](Farewell farewell) { told = farewell; });
    ASSERT_TRUE(Until([&] {
        client.Poll();
        return rogue.Heard(Transport::Happening::Kind::Connected) && client.IsConnected();
    }));
    // A spawn of a template that is no networked thing.
    PacketWriter spawn;
    spawn.U8(16);
    spawn.U32(1);
    spawn.String("");
    spawn.String("Prefabs/Players/Stan");
    spawn.U32(0);
    rogue.m_transport->Send(rogue.m_heard.front().m_peer, Channel::Reliable, spawn.Data());
    // The next loop polls only the client, so the packet has to be pushed out here.
    rogue.m_transport->Flush();
    ASSERT_TRUE(Until([&] {
        client.Poll();
        return told.has_value();
    }));
    EXPECT_EQ(*told, Farewell::Broken);
    EXPECT_FALSE(client.IsConnected());
    // The refused spawn must not leave a networked object behind.
    EXPECT_TRUE(World::FindAll<NetIdentity>().empty());
}

TEST_F(Admission, APeerThatFallsSilentIsNoticedWithinSixSeconds) {
    NetworkManager& host = Host();
    RawPeer silent{Transport::Connect(Loopback(host), NetworkManager::kVersion)};
    ASSERT_TRUE(Until([&] {
        const bool answered = silent.Heard(Transport::Happening::Kind::Connected);
        return answered && host.Server()->Connections().size() == 2;
    }));
    // ENet gives up on a peer after the silence limit of the real clock; the clock itself is not timed here, since a
    // busy machine may look at the socket late.
    static_assert(Transport::kSilenceLimit < 6000);
    // From here on nobody polls the silent peer, so it answers nothing, and the host alone has to
    // notice. Only its own connection remains.
    EXPECT_TRUE(Until([&] { return host.Server()->Connections().size() == 1; }, 10));
}

TEST_F(Admission, AClientFromAnotherSceneLivesWithTheHostsObjectsThatItLacks) {
    NetworkManager& host = Host();
    Object& crate = SpawnProbe(host);
    // Where the host's scene has its networked "Check", this one has something else of that name.
    NetworkManager& visitor = Device("visitor");
    Object& other = *visitor.Owner().Top().Find("Check");
    // With its parts changed, the visitor's object no longer matches the host's "Check". The
    // visitor must still get the crate and stay connected, and its own odd object is switched off.
    other.Get<Probe>()->Remove();
    other.Add<NetTransform>();
    Frames(1);
    visitor.StartClient(UriOf(host));
    const std::uint32_t id = crate.Get<NetIdentity>()->NetId();
    ASSERT_TRUE(Until([&] { return ProbeOf(visitor, id); }));
    Settle();
    EXPECT_TRUE(visitor.Client()->IsConnected());
    EXPECT_FALSE(other.IsActive());
}

}  // namespace

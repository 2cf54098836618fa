#include "platform/network/transport.h"

#include <enet/enet.h>
#include <fmt/core.h>

#include <charconv>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>

#include "platform/log.h"
#include "platform/network/enet_setup.h"

namespace {

constexpr std::size_t kChannels = 2;
/// ENet gives up on reassembling anything bigger, so a peer can't make us hold more than this for it.
constexpr std::size_t kLongestReassembly = std::size_t{1024} * 1024;
constexpr std::uint32_t kTimeoutLimit = 32;
constexpr std::uint32_t kTimeoutMinimum = 2000;

ENetHost* Adjusted(ENetHost* host) {
    if (!host) throw std::runtime_error("no socket for the network");
    host->maximumPacketSize = kLongestReassembly;
    return host;
}

}  // namespace

void InitialiseNetwork() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() != 0) throw std::runtime_error("the network can't be set up");
        std::atexit(enet_deinitialize);
    });
}

struct Transport::Impl {
    ENetHost* m_host = nullptr;
    std::map<PeerId, ENetPeer*> m_peers;
    /// Peers that we hung up on, whose own disconnection is no news.
    std::set<PeerId> m_hung_up;
    PeerId m_next_id = 1;

    /// What ENet has queued for a peer, its commands and their acknowledgements, which it counts afresh every second.
    struct Tally {
        enet_uint32 m_seen = 0;
        std::uint64_t m_total = 0;
    };
    std::map<PeerId, Tally> m_sent;
    enet_uint32 m_throttle_epoch = 0;

    ~Impl() {
        if (!m_host) return;
        HangUpAll(Farewell::Left);
        enet_host_destroy(m_host);
    }

    // At once, for whoever goes away: a polite farewell would need the host to stay and hear its answer. A peer
    // that is still being let in is told too.
    void HangUpAll(Farewell farewell) {
        for (std::size_t i = 0; i < m_host->peerCount; ++i) {
            ENetPeer& peer = m_host->peers[i];
            peer.data = nullptr;
            if (peer.state != ENET_PEER_STATE_DISCONNECTED)
                enet_peer_disconnect_now(&peer, static_cast<std::uint32_t>(farewell));
        }
        m_peers.clear();
        m_hung_up.clear();
    }

    PeerId Adopt(ENetPeer* peer) {
        const PeerId id = m_next_id++;
        // ENet keeps a pointer for us; it holds the number, and is never followed.
        peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));  // NOLINT(performance-no-int-to-ptr)
        enet_peer_timeout(peer, kTimeoutLimit, kTimeoutMinimum, kSilenceLimit);
        m_peers[id] = peer;
        return id;
    }

    /// Adds up what was queued since the last look. ENet starts its counts again when it moves its throttle's epoch.
    void CountSent() {
        const bool counted_afresh = m_host->bandwidthThrottleEpoch != m_throttle_epoch;
        m_throttle_epoch = m_host->bandwidthThrottleEpoch;
        for (const auto& [id, peer] : m_peers) {
            Tally& tally = m_sent[id];
            const enet_uint32 now = peer->outgoingDataTotal;
            tally.m_total += counted_afresh || now < tally.m_seen ? now : now - tally.m_seen;
            tally.m_seen = now;
        }
    }

    static PeerId IdOf(const ENetPeer* peer) {
        return static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(peer->data));
    }

    void HangUp(PeerId id, Farewell farewell) {
        const auto found = m_peers.find(id);
        if (found == m_peers.end()) return;
        enet_peer_disconnect(found->second, static_cast<std::uint32_t>(farewell));
        m_hung_up.insert(id);
    }
};

Transport::Transport(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

Transport::~Transport() = default;

std::unique_ptr<Transport> Transport::Listen(std::uint16_t port, std::size_t peers) {
    InitialiseNetwork();
    ENetAddress address{.host = ENET_HOST_ANY, .port = port};
    auto impl = std::make_unique<Impl>();
    impl->m_host = Adjusted(enet_host_create(&address, peers, kChannels, 0, 0));
    return std::unique_ptr<Transport>(new Transport(std::move(impl)));
}

std::unique_ptr<Transport> Transport::Connect(const EndPoint& host, std::uint32_t hello) {
    InitialiseNetwork();
    ENetAddress address{.host = 0, .port = host.m_port};
    if (enet_address_set_host_ip(&address, host.m_address.c_str()) != 0) {
        throw std::runtime_error(fmt::format("\"{}\" is no address", host.m_address));
    }
    auto impl = std::make_unique<Impl>();
    impl->m_host = Adjusted(enet_host_create(nullptr, 1, kChannels, 0, 0));
    ENetPeer* peer = enet_host_connect(impl->m_host, &address, kChannels, hello);
    if (!peer) throw std::runtime_error("no peer for the network");
    impl->Adopt(peer);
    return std::unique_ptr<Transport>(new Transport(std::move(impl)));
}

std::uint16_t Transport::Port() const { return m_impl->m_host->address.port; }

void Transport::Poll(std::vector<Happening>& happenings) {
    ENetEvent event;
    for (;;) {
        m_impl->CountSent();
        const int served = enet_host_service(m_impl->m_host, &event, 0);
        m_impl->CountSent();
        if (served <= 0) break;
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                // A client already knows its one peer; a host meets a new one.
                PeerId id = Impl::IdOf(event.peer);
                if (id == 0) id = m_impl->Adopt(event.peer);
                // ENet would throw away ever more of the motion as a link loses packets, and the motion is all that a
                // lost packet costs: what we send is far below any link's width, so its throttle stays open.
                enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                             ENET_PEER_PACKET_THROTTLE_SCALE, 0);
                happenings.push_back({Happening::Kind::Connected, id, event.data});
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE: {
                const PeerId id = Impl::IdOf(event.peer);
                const std::span bytes(event.packet->data, event.packet->dataLength);
                if (m_impl->m_hung_up.contains(id)) {
                    // Whatever it still says is no longer heard.
                } else if (bytes.size() > kLongestMessage || event.channelID >= kChannels) {
                    Log::Warning(fmt::format("a peer sent {} bytes at once, and is dropped", bytes.size()));
                    m_impl->HangUp(id, Farewell::Broken);
                    happenings.push_back(
                        {Happening::Kind::Disconnected, id, static_cast<std::uint32_t>(Farewell::Broken)});
                } else {
                    happenings.push_back({Happening::Kind::Received, id, 0, static_cast<Channel>(event.channelID),
                                          std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
                }
                enet_packet_destroy(event.packet);
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                const PeerId id = Impl::IdOf(event.peer);
                event.peer->data = nullptr;
                m_impl->m_peers.erase(id);
                m_impl->m_sent.erase(id);
                if (!m_impl->m_hung_up.erase(id) && id != 0) {
                    happenings.push_back({Happening::Kind::Disconnected, id, event.data});
                }
                break;
            }
            case ENET_EVENT_TYPE_NONE: break;
        }
    }
}

void Transport::Send(PeerId peer, Channel channel, std::span<const std::uint8_t> bytes) {
    const auto found = m_impl->m_peers.find(peer);
    if (found == m_impl->m_peers.end() || m_impl->m_hung_up.contains(peer)) return;
    const enet_uint32 flags = channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (enet_peer_send(found->second, static_cast<enet_uint8>(channel), packet) != 0) enet_packet_destroy(packet);
}

void Transport::Disconnect(PeerId peer, Farewell farewell) { m_impl->HangUp(peer, farewell); }

void Transport::DisconnectAll(Farewell farewell) { m_impl->HangUpAll(farewell); }

void Transport::Flush() {
    m_impl->CountSent();
    enet_host_flush(m_impl->m_host);
}

std::uint64_t Transport::BytesSentTo(PeerId peer) const {
    m_impl->CountSent();
    const auto found = m_impl->m_sent.find(peer);
    return found == m_impl->m_sent.end() ? 0 : found->second.m_total;
}

std::optional<EndPoint> ParseEndPoint(std::string_view text) {
    constexpr std::string_view kScheme = "graveshift://";
    if (text.starts_with(kScheme)) text.remove_prefix(kScheme.size());
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    EndPoint end_point{std::string(text.substr(0, colon))};
    const std::string_view port = text.substr(colon + 1);
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), end_point.m_port);
    if (error != std::errc{} || end != port.data() + port.size() || end_point.m_port == 0) return std::nullopt;
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, end_point.m_address.c_str()) != 0) return std::nullopt;
    return end_point;
}

std::string ToUri(const EndPoint& end_point) {
    return fmt::format("graveshift://{}:{}", end_point.m_address, end_point.m_port);
}

/*
 * Runs both sides of a search for hosts over one UDP socket. A searcher broadcasts a question
 * about once a second and turns the answers into responses; an advertiser replies to whoever
 * asked. Questions and answers open with the same header of magic number, version and kind, and
 * `Hear` drops what doesn't match. All traffic after the opening happens inside `Poll`, so nothing
 * is asked or answered unless the owner keeps calling it.
 */
#include "platform/network/discovery.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "platform/network/enet_setup.h"
#include "platform/network/packet.h"

namespace {

/// The first bytes of every question and answer, so that other programs' broadcasts go unheard.
constexpr std::uint32_t kMagic = 0x48535647;  // "GVSH"
enum class Kind : std::uint8_t { Question = 1, Answer = 2 };
/// Every process that listens on loopback hears this, where 255.255.255.255 fails.
constexpr char kLoopbackBroadcast[] = "127.255.255.255";

std::vector<ENetAddress> BroadcastAddresses(std::uint16_t port) {
    std::vector<ENetAddress> addresses;
    ENetAddress loopback{.host = 0, .port = port};
    enet_address_set_host_ip(&loopback, kLoopbackBroadcast);
    // Loopback goes in first, so a search on this machine still works when the interfaces can't be
    // listed.
    addresses.push_back(loopback);

    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return addresses;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_broadaddr || entry->ifa_broadaddr->sa_family != AF_INET) continue;
        // For an interface without broadcast, such as a point-to-point link, the same field can
        // hold the address of the other end. Loopback is in the list already.
        if (!(entry->ifa_flags & IFF_BROADCAST) || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        const auto* broadcast = reinterpret_cast<const sockaddr_in*>(entry->ifa_broadaddr);
        // ENet keeps the host in network byte order, as the system gives it, but the port in the
        // machine's own order.
        addresses.push_back({.host = broadcast->sin_addr.s_addr, .port = port});
    }
    freeifaddrs(list);
    return addresses;
}

std::string DottedForm(const ENetAddress& address) {
    char text[INET_ADDRSTRLEN] = {};
    enet_address_get_host_ip(&address, text, sizeof text);
    return text;
}

}  // namespace

struct Discovery::Impl {
    ENetSocket m_socket = ENET_SOCKET_NULL;
    std::uint16_t m_port = 0;
    std::uint32_t m_version = 0;
    bool m_is_advertiser = false;
    std::int64_t m_server_id = 0;
    std::uint16_t m_game_port = 0;
    std::uint16_t m_discovery_port = 0;
    // Zero makes the first `Poll` of a searcher ask at once.
    double m_next_question = 0;

    // This also closes the socket when `Open` throws after making it, since the half-opened `Impl`
    // is already owned by a pointer.
    ~Impl() {
        if (m_socket != ENET_SOCKET_NULL) enet_socket_destroy(m_socket);
    }

    void Open(std::uint16_t port) {
        InitialiseNetwork();
        m_socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
        if (m_socket == ENET_SOCKET_NULL) throw std::runtime_error("no socket for the search");
        // Reuse has to be set before the bind to have an effect. Without the broadcast option the
        // system refuses to send to broadcast addresses, and without the last one `Poll` would
        // hang whenever no packet is waiting.
        enet_socket_set_option(m_socket, ENET_SOCKOPT_REUSEADDR, 1);
        enet_socket_set_option(m_socket, ENET_SOCKOPT_BROADCAST, 1);
        enet_socket_set_option(m_socket, ENET_SOCKOPT_NONBLOCK, 1);
        ENetAddress address{.host = ENET_HOST_ANY, .port = port};
        if (enet_socket_bind(m_socket, &address) != 0) {
            throw std::runtime_error(fmt::format("the search can't use port {}", port));
        }
        // A searcher binds to port 0 and the system picks a free one, so the real number has to be
        // asked for afterwards.
        ENetAddress bound{};
        enet_socket_get_address(m_socket, &bound);
        m_port = bound.port;
    }

    void SendTo(const ENetAddress& address, const PacketWriter& packet) const {
        // ENet's buffer has no const form, but sending only reads from it. The result is ignored,
        // so one network that can't be reached doesn't keep the question from the others.
        ENetBuffer buffer{.data = const_cast<std::uint8_t*>(packet.Data().data()), .dataLength = packet.Data().size()};
        enet_socket_send(m_socket, &address, &buffer, 1);
    }

    PacketWriter Header(Kind kind) const {
        PacketWriter packet;
        packet.U32(kMagic);
        packet.U32(m_version);
        packet.U8(static_cast<std::uint8_t>(kind));
        return packet;
    }

    void Ask() const {
        const PacketWriter question = Header(Kind::Question);
        // The addresses are listed afresh for each round, so a network that was joined during the
        // search is asked too.
        for (const ENetAddress& address : BroadcastAddresses(m_discovery_port)) SendTo(address, question);
    }

    void Hear(const ENetAddress& from, std::span<const std::uint8_t> bytes, std::vector<ServerResponse>& found) const {
        PacketReader packet(bytes);
        // With a wrong magic number the version is never read and the kind comes from the wrong
        // place, so neither may be used before the check below.
        const bool ours = packet.U32() == kMagic && packet.U32() == m_version;
        const auto kind = static_cast<Kind>(packet.U8());
        if (!ours || packet.Failed()) return;
        if (m_is_advertiser && kind == Kind::Question && packet.IsComplete()) {
            PacketWriter answer = Header(Kind::Answer);
            answer.I64(m_server_id);
            answer.U16(m_game_port);
            SendTo(from, answer);
        } else if (!m_is_advertiser && kind == Kind::Answer) {
            const std::int64_t server_id = packet.I64();
            const std::uint16_t game_port = packet.U16();
            if (!packet.IsComplete() || game_port == 0) return;
            // The answer carries only the game's port; the address is the one that the packet came
            // from. A host that answers several rounds is added each time, so the caller has to
            // tell repeats apart by the id.
            ServerResponse response{{DottedForm(from), game_port}, "", server_id};
            response.m_uri = ToUri(response.m_end_point);
            found.push_back(std::move(response));
        }
    }
};

Discovery::Discovery(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

Discovery::~Discovery() = default;

std::unique_ptr<Discovery> Discovery::Advertise(std::uint16_t discovery_port, std::int64_t server_id,
                                                std::uint16_t game_port, std::uint32_t version) {
    auto impl = std::make_unique<Impl>();
    impl->m_version = version;
    impl->m_is_advertiser = true;
    impl->m_server_id = server_id;
    impl->m_game_port = game_port;
    impl->Open(discovery_port);
    // The constructor is private, so `std::make_unique` can't call it.
    return std::unique_ptr<Discovery>(new Discovery(std::move(impl)));
}

std::unique_ptr<Discovery> Discovery::Search(std::uint16_t discovery_port, std::uint32_t version) {
    auto impl = std::make_unique<Impl>();
    impl->m_version = version;
    impl->m_discovery_port = discovery_port;
    impl->Open(0);
    return std::unique_ptr<Discovery>(new Discovery(std::move(impl)));
}

void Discovery::Poll(double now, std::vector<ServerResponse>& found) {
    if (!m_impl->m_is_advertiser && now >= m_impl->m_next_question) {
        m_impl->Ask();
        // Counted from now and not from when it was due, so a late call causes no burst: asked at
        // 5.7 instead of 5, it asks again at 6.7.
        m_impl->m_next_question = now + kAskEvery;
    }
    std::array<std::uint8_t, 512> bytes{};
    // The limit keeps a flood of packets from holding up the caller; what is left waits in the
    // socket for the next call.
    for (int i = 0; i < 64; ++i) {
        ENetAddress from{};
        ENetBuffer buffer{.data = bytes.data(), .dataLength = bytes.size()};
        const int received = enet_socket_receive(m_impl->m_socket, &from, &buffer, 1);
        if (received <= 0) break;
        m_impl->Hear(from, std::span(bytes.data(), static_cast<std::size_t>(received)), found);
    }
}

std::uint16_t Discovery::Port() const { return m_impl->m_port; }

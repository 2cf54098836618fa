#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// Where a host can be reached: an IPv4 address in dotted form, and a port.
struct EndPoint {
    std::string m_address;
    std::uint16_t m_port = 0;

    bool operator==(const EndPoint&) const = default;
};

/// The two lanes between peers: one that arrives, in order, and one for what a newer copy soon replaces.
enum class Channel : std::uint8_t { Reliable = 0, Unreliable = 1 };

/// Why a peer went away, as the far side gave it when it hung up.
/// `Lost` is also what a peer that falls silent, or never answers, leaves behind.
enum class Farewell : std::uint32_t { Lost = 0, Left = 1, WrongVersion = 2, Full = 3, Broken = 4 };

/// One UDP socket that talks to peers over ENet: a host listens, a client has one peer, the host it reached.
/// Nothing here waits: `Poll` hands over what has arrived since the last call.
class Transport {
public:
    using PeerId = std::uint32_t;
    /// A client's one peer.
    static constexpr PeerId kHostPeer = 1;

    /// The biggest message that a peer may send, in bytes. Anything longer is a fault of the sender's.
    static constexpr std::size_t kLongestMessage = std::size_t{64} * 1024;
    /// How long a peer may be silent before it counts as gone, in milliseconds.
    static constexpr std::uint32_t kSilenceLimit = 5000;

    struct Happening {
        enum class Kind { Connected, Received, Disconnected } m_kind;
        PeerId m_peer;
        /// For a connection: what the far side sent with it; for a disconnection: its `Farewell`.
        std::uint32_t m_data = 0;
        Channel m_channel = Channel::Reliable;
        std::vector<std::uint8_t> m_bytes;
    };

    /// A host on a port of every address (0 picks a free one), for so many peers at once.
    static std::unique_ptr<Transport> Listen(std::uint16_t port, std::size_t peers);
    /// A client on a port of its own, reaching for a host and saying `hello` with it.
    static std::unique_ptr<Transport> Connect(const EndPoint& host, std::uint32_t hello);

    Transport(const Transport&) = delete;
    ~Transport();

    /// The port that it is bound to.
    std::uint16_t Port() const;

    void Poll(std::vector<Happening>& happenings);
    void Send(PeerId peer, Channel channel, std::span<const std::uint8_t> bytes);
    /// Hangs up, with a reason for the far side. Nothing more comes from the peer, not even its disconnection.
    void Disconnect(PeerId peer, Farewell farewell);
    /// Hangs up on every peer at once, for a transport that is about to go.
    void DisconnectAll(Farewell farewell);
    /// Sends what is queued now rather than at the next poll.
    void Flush();
    /// What has been sent to a peer since it came, in bytes: messages and acknowledgements with their ENet headers,
    /// without those of the datagrams that carry them.
    std::uint64_t BytesSentTo(PeerId peer) const;

    struct Impl;

private:
    explicit Transport(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
};

/// Reads "address:port", or "graveshift://address:port"; nothing for anything else.
std::optional<EndPoint> ParseEndPoint(std::string_view text);
std::string ToUri(const EndPoint& end_point);

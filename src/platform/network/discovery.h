#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/network/transport.h"

/// A host's answer to a search.
struct ServerResponse {
    /// Where the answer came from, with the port that the game listens on.
    EndPoint m_end_point;
    std::string m_uri;
    std::int64_t m_server_id = 0;
};

/// Finds hosts of the same version on the local network by broadcast, and answers for one.
class Discovery {
public:
    /// Answers searches on the discovery port for a host with this id that listens on `game_port`.
    static std::unique_ptr<Discovery> Advertise(std::uint16_t discovery_port, std::int64_t server_id,
                                                std::uint16_t game_port, std::uint32_t version);
    /// Asks every local network, and loopback, for hosts on the discovery port.
    static std::unique_ptr<Discovery> Search(std::uint16_t discovery_port, std::uint32_t version);

    Discovery(const Discovery&) = delete;
    ~Discovery();

    /// An advertiser answers what it has been asked; a searcher asks again when it is time, and gathers answers.
    /// Packets that are not ours, or not of our version, are ignored.
    void Poll(double now, std::vector<ServerResponse>& found);

    /// The port that it is bound to.
    std::uint16_t Port() const;

    /// Seconds between two rounds of questions.
    static constexpr double kAskEvery = 1;

    struct Impl;

private:
    explicit Discovery(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
};

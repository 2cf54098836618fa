/*
 * Answers searches for the manager's running host, and looks for other hosts, through two separate
 * `Discovery` objects. Each works for as long as its pointer is held: `OnFrame` polls whichever
 * exist and raises `OnServerFound` for what came in, and `OnDisable` lets both go.
 */
#include "platform/network/network_discovery.h"

#include <fmt/core.h>

#include "platform/log.h"
#include "platform/network/net_server.h"
#include "platform/network/network_manager.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

void NetworkDiscovery::OnCreate() { m_manager = Owner().Get<NetworkManager>(); }

void NetworkDiscovery::AdvertiseServer() {
    if (!m_manager || !m_manager->IsServerActive()) {
        Log::Warning("Only a running host can be advertised");
        return;
    }
    try {
        m_advertiser = Discovery::Advertise(m_manager->DiscoveryPort(), m_manager->ServerId(),
                                            m_manager->Server()->Port(), NetworkManager::kVersion);
    } catch (const std::runtime_error& error) {
        Log::Warning(fmt::format("The host can't be advertised: {}", error.what()));
    }
}

void NetworkDiscovery::StartDiscovery() {
    if (!m_manager) return;
    try {
        // If this throws, `m_searcher` keeps what it held, so without an earlier search
        // `IsSearching` stays false.
        m_searcher = Discovery::Search(m_manager->DiscoveryPort(), NetworkManager::kVersion);
    } catch (const std::runtime_error& error) {
        Log::Warning(fmt::format("No search for hosts: {}", error.what()));
    }
}

void NetworkDiscovery::StopDiscovery() { m_searcher.reset(); }

void NetworkDiscovery::OnFrame() {
    if (m_advertiser && !(m_manager && m_manager->IsServerActive())) m_advertiser.reset();
    // Gathered first and raised after both polls, so a listener can call `StopDiscovery` without
    // destroying the searcher in the middle of its `Poll`.
    std::vector<ServerResponse> found;
    if (m_advertiser) m_advertiser->Poll(Time::RealNow(), found);
    if (m_searcher) m_searcher->Poll(Time::RealNow(), found);
    for (const ServerResponse& response : found) OnServerFound.Raise(response);
}

void NetworkDiscovery::OnDisable() {
    m_advertiser.reset();
    m_searcher.reset();
}

#pragma once

#include <memory>

#include "platform/network/discovery.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

class NetworkManager;

/// Beside the network manager: tells the local network about this host, or looks for hosts.
class NetworkDiscovery final : public Component {
public:
    /// Answers searches for the manager's server while it runs.
    void AdvertiseServer();
    void StartDiscovery();
    void StopDiscovery();
    bool IsSearching() const { return m_searcher != nullptr; }

    /// Once for every answer, including a host that answers again.
    Event<const ServerResponse&> OnServerFound;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    NetworkManager* m_manager = nullptr;
    std::unique_ptr<Discovery> m_advertiser;
    std::unique_ptr<Discovery> m_searcher;
};

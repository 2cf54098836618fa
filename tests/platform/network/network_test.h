#pragma once

#include "drive/net_probe.h"
#include "platform/network/network_manager.h"
#include "platform/resources/catalogue.h"
#include "platform/resources/template.h"
#include "support/engine_test.h"

/// Hosts and clients in one process, each in a tree of its own that stands for its device's scene, talking over
/// loopback.
class NetworkTest : public EngineTest {
protected:
    NetworkTest();

    /// A device's scene: a manager, a start position, and a networked scene object "Check" with a `Probe`.
    NetworkManager& Device(std::string_view name, std::string_view manager = "NetworkManager",
                           std::string_view fields = "m_free_port: true");
    NetworkManager& Host(std::string_view manager = "NetworkManager");
    NetworkManager& Join(const NetworkManager& host, std::string_view manager = "NetworkManager");

    /// Runs frames, letting the sockets breathe, until the condition holds; false after so many real seconds.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, double seconds = 3);
    /// A few frames more, for what should not happen to have its chance.
    void Settle(int frames = 20);

    /// The `Probe` of a networked object on a device.
    static Probe* ProbeOf(const NetworkManager& device, std::uint32_t net_id);
    static std::string UriOf(const NetworkManager& host);
    /// Spawns a `Prefabs/Net/Probe` on the host.
    Object& SpawnProbe(NetworkManager& host, Vec2 position = {}, NetConnection* owner = nullptr);
};

/*
 * Builds the scenes that stand for a host and its clients and drives them frame by frame, so a
 * test can play a whole session in one process. Device makes a scene, and Host and Join start a
 * role in it. Join needs a host that is already running, since it asks that host's server for its
 * port. Until and Settle then run the frames, the one up to a condition and the other for a fixed
 * count.
 */
#include "platform/network/network_test.h"

#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "platform/network/net_client.h"
#include "platform/network/net_server.h"
#include "platform/resources/template.h"

NetworkTest::NetworkTest() = default;

NetworkManager& NetworkTest::Device(std::string_view name, std::string_view manager, std::string_view fields) {
    // Doubled braces come out of the format as single ones; only the plain pairs take the
    // manager's name and its fields.
    Object& scene = Make(fmt::format(R"(
children:
  NetworkManager: {{ components: {{ {}: {{ {} }}, NetworkDiscovery: {{}} }} }}
  Start: {{ position: [3, 4], components: {{ NetStartPosition: {{}} }} }}
  Check: {{ active: false, components: {{ NetIdentity: {{}}, Probe: {{}} }} }}
)",
                                     manager, fields));
    // The label tells whose values a "Check" holds: a client's starts as "client" and reads "host"
    // once the host's values arrive.
    scene.Find("Check")->Get<Probe>()->m_label = std::string(name);
    return *scene.Find<NetworkManager>("NetworkManager");
}

NetworkManager& NetworkTest::Host(std::string_view manager) {
    NetworkManager& host = Device("host", manager);
    EXPECT_TRUE(host.StartHost());
    return host;
}

NetworkManager& NetworkTest::Join(const NetworkManager& host, std::string_view manager) {
    NetworkManager& client = Device("client", manager);
    client.StartClient(UriOf(host));
    return client;
}

bool NetworkTest::Until(const std::function<bool()>& condition, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the clock, so one that already holds runs no frame, and one
    // that the last frame fulfils still counts.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void NetworkTest::Settle(int frames) {
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

Probe* NetworkTest::ProbeOf(const NetworkManager& device, std::uint32_t net_id) {
    // Null stands both for a device without a client half and for an id its client does not know,
    // so tests can poll for arrival and removal alike.
    Object* object = device.Client() ? device.Client()->Find(net_id) : nullptr;
    return object ? object->Get<Probe>() : nullptr;
}

std::string NetworkTest::UriOf(const NetworkManager& host) {
    return fmt::format("127.0.0.1:{}", host.Server()->Port());
}

Object& NetworkTest::SpawnProbe(NetworkManager& host, Vec2 position, NetConnection* owner) {
    Object& probe = World::Instantiate(*Catalogue::Find<Template>("Prefabs/Net/Probe"), position);
    host.Server()->Spawn(probe, owner);
    return probe;
}

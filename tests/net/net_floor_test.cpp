/*
 * Builds the world in which the networked level tests run: two player templates, one floor and any
 * number of device trees on it. A test calls HostLevel first and JoinLevel for each further
 * device, which need the host's server running; Level records each device in m_devices. AddPlayer
 * and Move then walk that list to wait for copies or to find the owner. Copies are matched to
 * originals by net id, and CopyOn strips their colliders because both share one space.
 */
#include "net/net_floor_test.h"

#include <stdexcept>

#include "net/net_relay.h"
#include "platform/network/net_client.h"
#include "platform/network/net_connection.h"
#include "platform/network/net_identity.h"
#include "platform/network/net_server.h"
#include "platform/physics/collider.h"
#include "platform/resources/catalogue.h"
#include "platform/scene/pool.h"

// An empty result from AdmitHit means that the hit does not count, and nothing changes. Death is
// only a flag here: the figure stays in the world.
void NetFigureStat::SlotOnDamage(const DamageBox& packet) {
    const std::optional<float> damage = AdmitHit(packet);
    if (!damage) return;
    m_health.SetCurrValue(m_health.CurrValue() - *damage);
    if (m_health.CurrValue() <= 0) m_is_dead = true;
}

NetFloorTest::NetFloorTest() {
    // The component type is registered, both templates are written and their folder is listed in
    // the options before Restart; the floor is made after it.
    m_registry.Add<NetFigureStat>();
    m_assets.Write("Prefabs/NetFigure.yaml", R"(
base: Prefabs/Net/Walker
tag: Player
layer: Player
components:
  Body: { mass: 1, damping: 12 }
  CircleCollider: { radius: 0.35 }
  BoxCollider: { size: [0.7, 1.7], offset: [0, 0.95], trigger: true }
  TakeDamage: { m_number_blod: 1 }
  NetFigureStat: { m_health: 100 }
)");
    // Swaps the test's own stat for NetPlayerStat and keeps the body and colliders of NetFigure.
    m_assets.Write("Prefabs/NetHero.yaml", R"(
base: Prefabs/NetFigure
components:
  NetFigureStat: remove
  NetPlayerStat: { m_health: 100 }
)");
    m_options.m_extra_asset_folders.push_back(m_assets.Path());
    Restart();
    // The floor that both devices stand on: a room 22 wide and 10 deep, from (1, 1).
    Make(R"(
components:
  FloorPlan:
    tileset: Tilesets/Tunnels
    rows: |
      ########################
      ########################
      ##....................##
      ##....................##
      ##....................##
      ##....................##
      ##....................##
      ##....................##
      ##....................##
      ##....................##
      ##....................##
      ##....................##
      ########################
)");
    Frames(1);
}

NetworkManager& NetFloorTest::Level(std::string_view name, std::string_view objects) {
    // Doubled braces come out as single ones. `objects` is inserted as it stands, so its own
    // braces need no doubling, but its lines must be indented by two spaces to become children of
    // this tree.
    Object& scene = Make(fmt::format(R"(
children:
  NetworkManager: {{ components: {{ NetworkManager: {{ m_free_port: true }}, NetworkDiscovery: {{}} }} }}
  Start: {{ position: [3, 4], components: {{ NetStartPosition: {{}} }} }}
  Check: {{ active: false, components: {{ NetIdentity: {{}}, Probe: {{}} }} }}
{}
)",
                                     objects));
    scene.Find("Check")->Get<Probe>()->m_label = std::string(name);
    NetworkManager& device = *scene.Find<NetworkManager>("NetworkManager");
    // The list keeps plain pointers, so a device's tree has to outlast later calls of AddPlayer
    // and Move.
    m_devices.push_back(&device);
    return device;
}

NetworkManager& NetFloorTest::HostLevel(std::string_view objects) {
    NetworkManager& host = Level("host", objects);
    EXPECT_TRUE(host.StartHost());
    // Once the host's own client is connected it holds connection 0, and joining devices follow
    // from 1. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(Until([&] { return host.Client()->IsConnected(); }));
    return host;
}

NetworkManager& NetFloorTest::JoinLevel(const NetworkManager& host, std::string_view objects) {
    NetworkManager& client = Level("client", objects);
    // Counted before the client starts, so that the wait below sees the host's list grow by this
    // client.
    const std::size_t before = host.Server()->Connections().size();
    client.StartClient(UriOf(host));
    EXPECT_TRUE(Until([&] { return client.Client() && client.Client()->IsConnected(); }));
    EXPECT_TRUE(Until([&] { return host.Server()->Connections().size() > before; }));
    Settle(5);
    return client;
}

Object& NetFloorTest::AddPlayer(NetworkManager& host, std::size_t connection, Vec2 place, std::string_view figure) {
    Object& player = World::Instantiate(*Catalogue::Find<Template>(figure), place);
    // `at` throws when that connection does not exist yet.
    host.Server()->AddPlayerForConnection(*host.Server()->Connections().at(connection), player);
    for (const NetworkManager* device : m_devices) {
        if (device != &host) CopyOn(*device, player);
    }
    return player;
}

void NetFloorTest::Move(const Object& player, Vec2 place) const {
    const std::uint32_t id = player.Get<NetIdentity>()->NetId();
    for (const NetworkManager* device : m_devices) {
        // A device that has not started has no client, and one without a player has no local
        // player; both are passed over. If no device owns the player, nothing moves. Other devices
        // follow over the network, so a caller has to wait for them.
        Object* own = device->Client() ? device->Client()->LocalPlayer() : nullptr;
        if (own && own->Get<NetIdentity>()->NetId() == id) own->SetPosition(place);
    }
}

Object& NetFloorTest::SpawnEverywhere(const NetworkManager& host, std::string_view name, Vec2 place) {
    Object* made = Pool::Spawn(Catalogue::Find<Template>(name), place);
    if (!made) throw std::invalid_argument(fmt::format("there is no template {}", name));
    Object& spawned = *made;
    EXPECT_TRUE(NetHost::SpawnEverywhere(spawned, &host));
    return spawned;
}

Object* NetFloorTest::CopyOn(const NetworkManager& device, const Object& original, double seconds) {
    const std::uint32_t id = original.Get<NetIdentity>()->NetId();
    Object* copy = nullptr;
    const bool found = Until(
        [&] {
            // The client is looked up afresh on each poll, since it may not exist when the wait
            // begins.
            copy = device.Client() ? device.Client()->Find(id) : nullptr;
            return copy != nullptr;
        },
        seconds);
    // On the host the search finds the original itself, which has to keep its colliders.
    if (found && copy != &original) Ghost(*copy);
    return found ? copy : nullptr;
}

void NetFloorTest::Ghost(Object& copy) {
    // Only the object's own components are visited, so colliders on its children stay on.
    for (const auto& component : copy.Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->SetEnabled(false);
    }
}

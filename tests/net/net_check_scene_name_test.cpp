/*
 * Checks that a client learns the host's scene name over the network and loads that scene only
 * when it differs from its own and names a networked level. Each device is a small tree with a
 * manager and an initially inactive scene check, and scene loads are caught as events in a list
 * that both devices share.
 */
#include "net/net_check_scene_name.h"

#include "core/events.h"
#include "platform/network/net_client.h"
#include "platform/network/network_test.h"

namespace {

class SceneCheck : public NetworkTest {
protected:
    /// A device whose scene holds the scene check.
    NetworkManager& CheckedDevice() {
        Object& scene = Make(R"(
children:
  NetworkManager: { components: { NetworkManager: { m_free_port: true } } }
  SceneCheck: { active: false, components: { NetIdentity: {}, NetCheckSceneName: {} } }
)");
        return *scene.Find<NetworkManager>("NetworkManager");
    }

    static NetCheckSceneName& CheckOf(const NetworkManager& device) {
        return *device.Owner().Top().Find<NetCheckSceneName>("SceneCheck");
    }

    std::vector<std::string> m_loads;
    // Declared after m_loads, so it is destroyed before the list that its callback appends to.
    Subscription m_heard = events::LoadScene.Listen([this](std::string_view scene) { m_loads.emplace_back(scene); });
};

TEST_F(SceneCheck, TheHostWritesItsSceneAndAClientThereStays) {
    LoadScene("arena");
    NetworkManager& host = CheckedDevice();
    ASSERT_TRUE(host.StartHost());
    NetworkManager& client = CheckedDevice();
    client.StartClient(UriOf(host));
    ASSERT_TRUE(Until([&] { return CheckOf(client).Owner().IsActive(); }));
    ASSERT_TRUE(Until([&] { return CheckOf(client).m_scene_name.Get() == "arena"; }));
    EXPECT_EQ(CheckOf(host).m_scene_name.Get(), "arena");
    // Outlasts the three seconds that a client waits before it follows, so a late load would be
    // caught here.
    Wait(4);
    EXPECT_TRUE(m_loads.empty());
}

TEST_F(SceneCheck, AClientInAnotherSceneFollowsTheHostOnlyToANetworkedLevel) {
    for (const auto& [scene, followed] : {std::pair("net_level_3", true), std::pair("net_level_9", false),
                                          std::pair("../../config", false), std::pair("menu", false)}) {
        m_loads.clear();
        NetworkManager& host = CheckedDevice();
        ASSERT_TRUE(host.StartHost());
        Frames(1);
        // The name is replaced before the client starts, so the case's name is the one that the
        // client is waited on to receive.
        CheckOf(host).m_scene_name = std::string(scene);
        NetworkManager& client = CheckedDevice();
        client.StartClient(UriOf(host));
        ASSERT_TRUE(Until([&, wanted = scene] { return CheckOf(client).m_scene_name.Get() == wanted; })) << scene;
        Wait(2.5);
        EXPECT_TRUE(m_loads.empty()) << "it waits three seconds";
        // Brings the total to 3.5 seconds, past the three-second wait. A followed name has to give
        // exactly one load, any other none.
        Wait(1);
        EXPECT_EQ(m_loads, followed ? std::vector<std::string>{scene} : std::vector<std::string>{}) << scene;
        // The cases share one world, so both trees go before the next round; a client left over
        // could add its loads to the next case's list.
        host.Owner().Top().Destroy();
        client.Owner().Top().Destroy();
        Frames(1);
    }
}

}  // namespace

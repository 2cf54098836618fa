#pragma once

#include <fmt/core.h>
#include <unistd.h>

#include "platform/network/net_client.h"
#include "platform/network/net_identity.h"
#include "platform/network/network_manager.h"
#include "platform/services/settings.h"
#include "support/journey_test.h"

/// A networked level on this one device, whose lobby is worked by taps. Its ports and its data folder are this
/// test's own.
class NetLevelTest : public JourneyTest {
protected:
    NetLevelTest() {
        m_options.m_data_folder = m_data.Path();
        Restart();
        Settings::SetString("CHARACTER_SELECTED", "NETFIGURE");
        Settings::SetInt("NET_PORT", m_port);
        Settings::SetInt("NET_DISCOVERY_PORT", m_port + 1);
    }
    ~NetLevelTest() override { m_engine.reset(); }

    /// Opens the level and waits for its lobby.
    void Enter(std::string_view scene = "net_level_1") {
        Play(fmt::format("scene {}\nuntil 3 active PanelNetwork/Panel\nwait 0.6", scene));
    }

    /// Hosts from the lobby, and waits for this device's own player.
    void EnterAndHost(std::string_view scene = "net_level_1") {
        Enter(scene);
        Tap("PanelNetwork/Panel/ButtonServer");
        ASSERT_TRUE(WaitUntil(2, [] { return OwnPlayer() != nullptr; }));
    }

    static NetworkManager& Manager() { return *World::FindAll<NetworkManager>().front(); }

    static Object* OwnPlayer() {
        const NetClient* client = Manager().Client();
        return client ? client->LocalPlayer() : nullptr;
    }

    static std::uint32_t OwnId() { return OwnPlayer()->Get<NetIdentity>()->NetId(); }

    TemporaryFolder m_data;
    const int m_port = 20000 + static_cast<int>(getpid() % 10000) * 2;
};

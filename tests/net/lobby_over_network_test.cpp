/*
 * Starts two separate processes of the game, a host and a guest, and lets them meet over the real
 * network. Each follows a script of taps, waits and prints, and the tests compare the printed
 * lines and the exit codes. The two keep in step only through the number of connections they wait
 * for.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/drive_process.h"

namespace {

/// Two devices, each a drive of its own, that meet through the lobby of a networked level.
class TwoDevices : public testing::Test {
protected:
    std::string Settings() const {
        return fmt::format(R"({{"CHARACTER_SELECTED": "NETFIGURE", "NET_PORT": {}, "NET_DISCOVERY_PORT": {}}})", m_port,
                           m_port + 1);
    }

    static std::string Lobby(std::string_view scene) {
        return fmt::format("scene {}\nuntil 3 active PanelNetwork/Panel\nwait 0.6\n", scene);
    }

    static constexpr std::string_view kJoinTheFirstHost = R"(tap PanelNetwork/Panel/ButtonJoin
until 10 active ButtonIP_1
wait 0.6
tap ButtonIP_1
until 10 connections 1
)";

    // Process 12345 gets port 44690, and 44691 for discovery. The step of two keeps the pairs of
    // neighbouring processes apart.
    const int m_port = 40000 + static_cast<int>(getpid() % 10000) * 2;
};

TEST_F(TwoDevices, AGuestFindsTheHostInTheLobbyJoinsAndBothPlayTheLevel) {
    // The host counts itself as a connection, so 2 means that the guest has joined and 1 that it
    // has left again.
    DriveProcess host(Lobby("net_level_1") + R"(tap PanelNetwork/Panel/ButtonServer
until 20 connections 2
wait 1
print count NetTransform
until 20 connections 1
wait 0.5
print active PanelErrorNetwork/Panel
)",
                      Settings());
    DriveProcess guest(Lobby("net_level_1") + std::string(kJoinTheFirstHost) + R"(until 10 active SceneCheck
wait 4
print scene
print connections
print count NetTransform
print active PanelNetwork/Panel
)",
                       Settings());
    // The guest is awaited first, because the host's script goes on only once the guest has left.
    EXPECT_EQ(guest.Wait(), 0) << guest.Errors();
    EXPECT_EQ(guest.Output(), "net_level_1\n1\n2\nfalse\n") << "it stays, and sees both players";
    EXPECT_EQ(host.Wait(), 0) << host.Errors();
    EXPECT_EQ(host.Output(), "2\nfalse\n") << "a guest that leaves is no lost connection for the host";
}

TEST_F(TwoDevices, AGuestInAnotherLevelFollowsTheHostThereAndArrivesInItsLobby) {
    DriveProcess host(Lobby("net_level_3") + R"(tap PanelNetwork/Panel/ButtonServer
until 20 connections 2
until 20 connections 1
)",
                      Settings());
    DriveProcess guest(Lobby("net_level_1") + std::string(kJoinTheFirstHost) + R"(until 10 scene net_level_3
until 3 active PanelNetwork/Panel
print connections
print active PanelErrorNetwork/Panel
)",
                       Settings());
    EXPECT_EQ(guest.Wait(), 0) << guest.Errors();
    EXPECT_EQ(guest.Output(), "0\nfalse\n");
    EXPECT_EQ(host.Wait(), 0) << host.Errors();
}

}  // namespace

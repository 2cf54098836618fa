#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "support/drive_process.h"

namespace {

/// Two devices, each a drive of its own with ports of its own, that meet through a networked level's lobby and
/// play it.
class NetLevelOverNetwork : public testing::Test {
protected:
    std::string Settings(std::string_view character) const {
        return fmt::format(R"({{"CHARACTER_SELECTED": "{}", "NET_PORT": {}, "NET_DISCOVERY_PORT": {}}})", character,
                           m_port, m_port + 1);
    }

    static std::string Host(std::string_view scene) {
        return fmt::format(R"(scene {}
until 3 active PanelNetwork/Panel
wait 0.6
tap PanelNetwork/Panel/ButtonServer
until 20 connections 2
)",
                           scene);
    }

    static std::string Join(std::string_view scene) {
        return fmt::format(R"(scene {}
until 3 active PanelNetwork/Panel
wait 0.6
tap PanelNetwork/Panel/ButtonJoin
until 10 active ButtonIP_1
wait 0.6
tap ButtonIP_1
until 10 connections 1
)",
                           scene);
    }

    const int m_port = 40000 + static_cast<int>(getpid() % 10000) * 2;
};

// The guest walks from the start down into the corridor and along it to the corridor's switch, waking the sleepers
// on his way, and opens the door to the boiler room. The sleepers he wakes jostle him, so he doesn't walk for a set
// time: he goes on until the action button shows the door's hint, and a step further, into the switch's reach.
TEST_F(NetLevelOverNetwork, BothDevicesSeeTheSameEnemiesMinesBarrelsAndTheDoorThatTheGuestOpens) {
    // The host looks the moment the guest has looked and left, so that neither sees a mine go off that the other
    // does not.
    DriveProcess host(Host("net_level_1") + R"(until 40 connections 1
print count NetEnemyStat
print count NetMine
print count NetBarrelExplosion
print position Door/Leaf_1
)",
                      Settings("STAN"));
    DriveProcess guest(Join("net_level_1") + R"(wait 3
print position Door/Leaf_1
axis Vertical -1
wait 1.5
axis Vertical 0
axis Horizontal 1
wait 4.5
until 4 active ButtonActivate
wait 0.6
axis Horizontal 0
button Activate down
wait 0.1
button Activate up
wait 3
print count NetEnemyStat
print count NetMine
print count NetBarrelExplosion
print position Door/Leaf_1
)",
                       Settings("ROSA"));
    ASSERT_EQ(guest.Wait(), 0) << guest.Errors();
    ASSERT_EQ(host.Wait(), 0) << host.Errors();
    const std::string seen = guest.Output();
    const std::string shut = seen.substr(0, seen.find('\n') + 1);
    EXPECT_EQ(shut, "30.50 24.00\n") << "the door starts shut";
    const std::string after = seen.substr(shut.size());
    EXPECT_EQ(after, host.Output()) << "the host and the guest disagree";
    EXPECT_EQ(after.substr(after.rfind('\n', after.size() - 2) + 1), "29.28 24.00\n") << "the door is open";
    EXPECT_GT(std::stoi(after), 0) << "the players have woken some of the staff";
}

// The host finishes off the only enemy and wounds the guest's player; both devices see him as wounded as each other.
// The level's objective finds the level empty 20 s after the host began, and wins it for both devices, which say so,
// store their progress and go on to the shop without a lost connection.
TEST_F(NetLevelOverNetwork, TheHostsWinEndsTheLevelOnBothDevices) {
    // The host waits long enough for a guest that joined a moment later to have been shown the enemy.
    DriveProcess host(Host("net_skirmish_1") + R"(wait 4
print count NetEnemyStat
print health Rosa
hurt @NetEnemyStat 1000
hurt Rosa 30
wait 2
print health Rosa
until 30 scene SelectCharacter
print setting progress_multi
)",
                      Settings("STAN"));
    DriveProcess guest(Join("net_skirmish_1") + R"(until 10 active @NetEnemyStat
print count NetEnemyStat
wait 20
print health Rosa
print text Canvas/TextBrifing
print active PanelErrorNetwork/Panel
until 30 scene SelectCharacter
print setting progress_multi
)",
                       Settings("ROSA"));
    ASSERT_EQ(host.Wait(), 0) << host.Errors();
    ASSERT_EQ(guest.Wait(), 0) << guest.Errors();
    std::istringstream hosts(host.Output());
    std::string enemies, full, wounded, progress;
    std::getline(hosts, enemies), std::getline(hosts, full), std::getline(hosts, wounded),
        std::getline(hosts, progress);
    EXPECT_EQ(enemies, "1");
    EXPECT_LT(std::stof(wounded), std::stof(full)) << "the host hurt him";
    EXPECT_EQ(progress, "2");
    EXPECT_EQ(guest.Output(), "1\n" + wounded + "\nMISSION COMPLETE\nfalse\n2\n") << "the guest sees him as hurt";
}

// Each device's bot plays its own player by the sticks alone: they wake the walker, kill it and win the level, and
// both go on to the shop.
TEST_F(NetLevelOverNetwork, BotsOnTheHostAndTheGuestWinTheLevelTogether) {
    const std::string play = "bot 60\nprint scene\nprint setting progress_multi\n";
    DriveProcess host(Host("net_skirmish_1") + play, Settings("STAN"));
    DriveProcess guest(Join("net_skirmish_1") + play, Settings("ROSA"));
    ASSERT_EQ(host.Wait(), 0) << host.Errors();
    ASSERT_EQ(guest.Wait(), 0) << guest.Errors();
    EXPECT_EQ(host.Output(), "SelectCharacter\n2\n");
    EXPECT_EQ(guest.Output(), "SelectCharacter\n2\n");
}

// A device that dies in the middle of a level, with no farewell: the host carries on without the guest's player, and
// the guest of a host that is gone is told that the connection was lost.
TEST_F(NetLevelOverNetwork, AKilledGuestLeavesTheHostPlayingAndAKilledHostLeavesTheGuestTheLostConnectionPanel) {
    {
        DriveProcess host(Host("net_skirmish_1") + R"(print count NetPlayerStat
until 30 connections 1
wait 1
print count NetPlayerStat
print active PanelErrorNetwork/Panel
)",
                          Settings("STAN"));
        DriveProcess guest(Join("net_skirmish_1") + "print connections\nwait 60\n", Settings("ROSA"));
        ASSERT_TRUE(guest.Prints("1\n", 30)) << guest.Errors();
        guest.Kill();
        ASSERT_EQ(host.Wait(), 0) << host.Errors();
        EXPECT_EQ(host.Output(), "2\n1\nfalse\n") << "the guest's player goes with him";
    }
    DriveProcess host(Host("net_skirmish_1") + "print connections\nwait 60\n", Settings("STAN"));
    DriveProcess guest(Join("net_skirmish_1") + R"(print connections
until 30 active PanelErrorNetwork/Panel
print connections
print count NetPlayerStat
)",
                       Settings("ROSA"));
    ASSERT_TRUE(host.Prints("2\n", 30)) << host.Errors();
    ASSERT_TRUE(guest.Prints("1\n", 30)) << guest.Errors();
    host.Kill();
    ASSERT_EQ(guest.Wait(), 0) << guest.Errors();
    EXPECT_EQ(guest.Output(), "1\n0\n0\n");
}

// The host's rules kill the guest's player: only the guest's own game-over panel opens, and its continue, a video
// watched to its end, revives him there, which the host hears of.
TEST_F(NetLevelOverNetwork, AGuestKilledOnTheHostIsRevivedFromHisOwnPanel) {
    DriveProcess host(Host("net_skirmish_1") + R"(wait 2
hurt Rosa 1000
until 10 dead Rosa
wait 3
print active PanelGameOver/ImageFade
until 20 alive Rosa
print active PanelGameOver/ImageFade
until 30 connections 1
)",
                      Settings("STAN"));
    DriveProcess guest(Join("net_skirmish_1") + R"(until 10 active PanelGameOver/ImageFade
bot 15
print active PanelGameOver/ImageFade
)",
                       Settings("ROSA"));
    ASSERT_EQ(guest.Wait(), 0) << guest.Errors();
    ASSERT_EQ(host.Wait(), 0) << host.Errors();
    EXPECT_EQ(host.Output(), "false\nfalse\n");
    EXPECT_EQ(guest.Output(), "false\n");
}

}  // namespace

#include <gtest/gtest.h>
#include <unistd.h>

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
// on his way, and opens the door to the boiler room.
TEST_F(NetLevelOverNetwork, BothDevicesSeeTheSameEnemiesMinesBarrelsAndTheDoorThatTheGuestOpens) {
    DriveProcess host(Host("net_level_1") + R"(wait 16
print count NetEnemyStat
print count NetMine
print count NetBarrelExplosion
print position Door/Leaf_1
until 10 connections 1
)",
                      Settings("STAN"));
    DriveProcess guest(Join("net_level_1") + R"(wait 3
print position Door/Leaf_1
axis Vertical -1
wait 1.5
axis Vertical 0
axis Horizontal 1
wait 5.3
axis Horizontal 0
button Activate down
wait 0.1
button Activate up
wait 3
print count NetEnemyStat
print count NetMine
print count NetBarrelExplosion
print position Door/Leaf_1
wait 4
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

// The host finishes off the only enemy once the guest has had time to see it arrive; its objective finds the level
// empty 20 s after the host began, and wins it for both devices, which say so, store their progress and go on to the
// shop without a lost connection.
TEST_F(NetLevelOverNetwork, TheHostsWinEndsTheLevelOnBothDevices) {
    DriveProcess host(Host("net_skirmish_1") + R"(wait 3
print count NetEnemyStat
hurt @NetEnemyStat 1000
until 30 scene SelectCharacter
print setting progress_multi
)",
                      Settings("STAN"));
    DriveProcess guest(Join("net_skirmish_1") + R"(until 3 active @NetEnemyStat
print count NetEnemyStat
wait 20
print text Canvas/TextBrifing
print active PanelErrorNetwork/Panel
until 30 scene SelectCharacter
print setting progress_multi
)",
                       Settings("ROSA"));
    ASSERT_EQ(host.Wait(), 0) << host.Errors();
    EXPECT_EQ(host.Output(), "1\n2\n");
    ASSERT_EQ(guest.Wait(), 0) << guest.Errors();
    EXPECT_EQ(guest.Output(), "1\nMISSION COMPLETE\nfalse\n2\n");
}

}  // namespace

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/drive_process.h"

namespace {

/// The playground's own figure, and ports of this test's own, so that no other game on the machine answers.
std::string OwnSettings() {
    const int port = 61000 + static_cast<int>(getpid() % 2000) * 2;  // above the ports that the system hands out
    return fmt::format(R"({{"CHARACTER_SELECTED": "NETFIGURE", "NET_PORT": {}, "NET_DISCOVERY_PORT": {}}})", port,
                       port + 1);
}

TEST(DriveOverTheNetwork, TwoDrivesFindEachOtherAndPlayTogether) {
    DriveProcess host(R"(scene NetPlayground
host
until 20 connections 2
print connections
until 20 connections 1
print connections
)",
                      OwnSettings());
    DriveProcess guest(R"(scene NetPlayground
join
until 10 connections 1
until 10 active Check
print active Check
wait 0.5
)",
                       OwnSettings());
    EXPECT_EQ(guest.Wait(), 0) << guest.Errors();
    EXPECT_EQ(guest.Output(), "true\n");
    EXPECT_EQ(host.Wait(), 0) << host.Errors();
    EXPECT_EQ(host.Output(), "2\n1\n") << "the guest came, and went when its game ended";
}

TEST(DriveOverTheNetwork, AGuestsShotsAreCountedByTheHostAndShownOnItsOwnHud) {
    DriveProcess host(R"(scene NetArena
host
until 20 connections 2
until 20 connections 1
)");
    DriveProcess guest(R"(scene NetArena
wait 0.5
join 127.0.0.1:29997
until 10 connections 1
wait 2
print text TextAmmo
button Shoot down
wait 1
button Shoot up
wait 0.5
print text TextAmmo
)");
    EXPECT_EQ(guest.Wait(), 0) << guest.Errors();
    const std::string shown = guest.Output();
    EXPECT_TRUE(shown.starts_with("30/150\n")) << shown;
    EXPECT_TRUE(shown.ends_with("/150\n") && !shown.ends_with("\n30/150\n")) << shown;
    EXPECT_EQ(host.Wait(), 0) << host.Errors();
}

}  // namespace

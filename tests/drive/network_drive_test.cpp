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

}  // namespace

/*
 * Starts two drive processes, a host and a guest, and judges them by exit status and printed
 * lines. Both get the same ports, since these come from the id of the test process. The host's
 * script ends when the guest leaves, so the guest is waited for first.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/drive_process.h"

namespace {

/// Ports of this test's own, above those that the system hands out, so that no other game on the machine answers.
int OwnPort() { return 61000 + static_cast<int>(getpid() % 2000) * 2; }

// Doubling the process id leaves room for the second port: neighbouring ids give 61000 and 61002,
// each with the odd number above it.
std::string OwnPorts() { return fmt::format(R"("NET_PORT": {}, "NET_DISCOVERY_PORT": {})", OwnPort(), OwnPort() + 1); }

/// The playground's own figure, on ports of its own.
std::string OwnSettings() { return fmt::format(R"({{"CHARACTER_SELECTED": "NETFIGURE", {}}})", OwnPorts()); }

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
    const std::string settings = fmt::format("{{{}}}", OwnPorts());
    DriveProcess host(R"(scene NetArena
host
until 20 connections 2
until 20 connections 1
)",
                      settings);
    // Joins by address here, without searching for a host.
    DriveProcess guest(
        fmt::format("scene NetArena\nwait 0.5\njoin 127.0.0.1:{}\n", OwnPort()) + R"(until 10 connections 1
wait 2
print text TextAmmo
button Shoot down
wait 1
button Shoot up
wait 0.5
print text TextAmmo
)",
        settings);
    EXPECT_EQ(guest.Wait(), 0) << guest.Errors();
    const std::string shown = guest.Output();
    EXPECT_TRUE(shown.starts_with("30/150\n")) << shown;
    // The reserve is untouched but the last magazine is no longer full, so shots were counted.
    EXPECT_TRUE(shown.ends_with("/150\n") && !shown.ends_with("\n30/150\n")) << shown;
    EXPECT_EQ(host.Wait(), 0) << host.Errors();
}

}  // namespace

#include <gtest/gtest.h>

#include "support/drive_process.h"

namespace {

TEST(DriveOverTheNetwork, TwoDrivesFindEachOtherAndPlayTogether) {
    DriveProcess host(R"(scene NetPlayground
host
until 20 connections 2
print connections
until 20 connections 1
print connections
)");
    DriveProcess guest(R"(scene NetPlayground
join
until 10 connections 1
until 10 active Check
print active Check
wait 0.5
)");
    EXPECT_EQ(guest.Wait(), 0) << guest.Errors();
    EXPECT_EQ(guest.Output(), "true\n");
    EXPECT_EQ(host.Wait(), 0) << host.Errors();
    EXPECT_EQ(host.Output(), "2\n1\n") << "the guest came, and went when its game ended";
}

}  // namespace

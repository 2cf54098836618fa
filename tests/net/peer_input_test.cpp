/*
 * Checks the filters for text that arrives from other devices: a player's name is repaired or cut,
 * while a level or an item key is either accepted or refused.
 */
#include "net/peer_input.h"

#include <gtest/gtest.h>

namespace {

TEST(PeerInput, APlayersNameIsValidTextOfAtMostTwentyFourCharacters) {
    struct Case {
        std::string_view sent, shown;
    };
    // The accented case has 26 letters and keeps 24, which are 48 bytes in UTF-8: characters are
    // counted, not bytes.
    for (const Case c : {Case{"Dima", "Dima"}, Case{"", "Player"}, Case{"\xff\xfe", "Player"},
                         Case{"ÁÉÍÓÚáéíóúÑñÜüÇçÃãÕõÂâÊêÔô", "ÁÉÍÓÚáéíóúÑñÜüÇçÃãÕõÂâÊê"},
                         Case{"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwx"}}) {
        EXPECT_EQ(PeerInput::PlayerName(c.sent), c.shown) << c.sent;
    }
}

TEST(PeerInput, OnlyTheEightNetworkedLevelsAndPlainItemKeysPass) {
    for (const char* scene : {"net_level_1", "net_level_8"}) EXPECT_TRUE(PeerInput::IsNetworkedLevel(scene)) << scene;
    for (const char* scene : {"net_level_0", "net_level_9", "net_level_10", "level_3", "menu", "", "net_level_1 "}) {
        EXPECT_FALSE(PeerInput::IsNetworkedLevel(scene)) << scene;
    }
    EXPECT_TRUE(PeerInput::IsItemKey("STAN"));
    // Separators and dot names could lead out of the item's folder.
    for (const char* name : {"", ".", "..", "../Weapons/Knife", "Body/STAN", "a\\b"}) {
        EXPECT_FALSE(PeerInput::IsItemKey(name)) << name;
    }
}

}  // namespace

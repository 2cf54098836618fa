#include <gmock/gmock.h>
#include <unistd.h>

#include <sstream>

#include "drive/monkey.h"
#include "drive/script_error.h"
#include "platform/services/settings.h"
#include "support/journey_test.h"

namespace {

using testing::HasSubstr;

/// A player who has opened every level and holds some coins, with network ports of his own.
class MonkeyJourney : public JourneyTest {
protected:
    MonkeyJourney() {
        const int port = 42000 + static_cast<int>(getpid() % 4000) * 2;
        Settings::SetInt("progress_level", 12);
        Settings::SetInt("MONEY", 4000);
        Settings::SetInt("NET_PORT", port);
        Settings::SetInt("NET_DISCOVERY_PORT", port + 1);
    }

    /// What it says when it is done.
    std::string Monkey(double seconds) {
        std::ostringstream output;
        PlayAsMonkey(m_driver, seconds, output);
        return output.str();
    }
};

// Seeded, so that a fault that it runs into is found again by the same run. A few minutes of play take it from the
// logo through the menu into levels, and out of every one of them again.
TEST_F(MonkeyJourney, PlaysAllOverTheGameWithoutCrashingDebtOrAScreenThatCantBeLeft) {
    LoadScene("Logo");
    const std::string said = Monkey(600);
    EXPECT_THAT(said, HasSubstr("monkey: 600 s on ")) << said;
    EXPECT_THAT(said, HasSubstr("menu")) << said;
    EXPECT_THAT(said, HasSubstr("level_")) << said;
    EXPECT_GE(Settings::GetInt("MONEY", -1), 0);
}

TEST_F(MonkeyJourney, NamesAWalletBelowNothing) {
    LoadScene("menu");
    Settings::SetInt("MONEY", -5);
    try {
        Monkey(10);
        ADD_FAILURE() << "no finding";
    } catch (const ScriptError& error) {
        EXPECT_THAT(error.what(), HasSubstr("the wallet holds -5 coins on menu"));
    }
}

// The widgets' sample screen leads nowhere, whatever is tapped there.
TEST_F(MonkeyJourney, NamesAScreenThatItCantLeave) {
    LoadScene("Widgets");
    try {
        Monkey(1200);
        ADD_FAILURE() << "no finding";
    } catch (const ScriptError& error) {
        EXPECT_THAT(error.what(), HasSubstr("no way out of Widgets in "));
    }
}

}  // namespace

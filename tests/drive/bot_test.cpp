/*
 * Lets the bot play level_1 with a limit of 120, and takes stored progress as victory.
 */
#include "drive/bot.h"

#include "platform/services/settings.h"
#include "support/journey_test.h"

namespace {

using BotTest = JourneyTest;

TEST_F(BotTest, WinsTheFirstLevelWithTheSticksAndTapsAlone) {
    LoadScene("level_1");
    PlayAsBot(m_driver, 120);
    EXPECT_EQ(Settings::GetInt("progress_level"), 2);
}

}  // namespace

/*
 * Drives the Playground scene by a tap and held keys, and reads the score, the sound and the
 * positions.
 */
#include "platform/audio/audio_source.h"
#include "support/journey_test.h"

namespace {

using PlaygroundTest = JourneyTest;

TEST_F(PlaygroundTest, TheFigureWalksOverTheCoinToTheWallAndTheAgentComesRoundIt) {
    LoadScene("Playground");
    Tap("Canvas/Chime");
    EXPECT_EQ(TextAt("Score"), "1");
    EXPECT_TRUE(ObjectAt("Stan/Chime").Get<AudioSource>()->IsPlaying());

    HoldKey("D");
    Wait(2);
    EXPECT_NE(TextAt("Score"), "1");
    // He is still holding the key, so the wall is what keeps him here.
    EXPECT_NEAR(ObjectAt("Stan").Position().x, 10.65f, 0.05f);

    HoldKey("D", false);
    HoldKey("A");
    Wait(0.5);
    HoldKey("A", false);
    EXPECT_TRUE(WaitUntil(10, [] { return Distance(ObjectAt("Walker").Position(), ObjectAt("Stan").Position()) < 1; }));
}

}  // namespace

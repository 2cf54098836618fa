#include "platform/math.h"

#include <gtest/gtest.h>

#include <limits>

TEST(AngleInSteps, WrapsIntoOneTurnAndRoundsToTheNearestStep) {
    struct Case {
        float degrees;
        std::int32_t steps_per_turn;
        std::int32_t steps;
    };
    for (const Case c : {Case{0, 3600, 0},
                         {360, 3600, 0},
                         {-0.0001f, 3600, 0},
                         {-0.0001f, 65536, 0},
                         {359.99f, 3600, 0},
                         {-90, 3600, 2700},
                         {-90, 65536, 49152},
                         {450.04f, 3600, 900},
                         {180, 65536, 32768},
                         {-720.3f, 3600, 3597}}) {
        const std::int32_t steps = AngleInSteps(c.degrees, c.steps_per_turn);
        EXPECT_EQ(steps, c.steps) << c.degrees << " in " << c.steps_per_turn;
        EXPECT_NEAR(TurnBetween(AngleOfSteps(steps, c.steps_per_turn), c.degrees), 0, 180.0f / c.steps_per_turn)
            << c.degrees << " in " << c.steps_per_turn;
    }
}

// Peers of every version read these steps, so they are rounded as they always were: tenths from the degrees within
// the turn, sixteen-bit steps from the share of the turn; an angle that is no number comes to 0.
TEST(AngleInSteps, RoundsAsPeersAlwaysHave) {
    struct Case {
        float degrees;
        std::int32_t steps_per_turn;
        std::int32_t steps;
    };
    const float nothing = std::numeric_limits<float>::quiet_NaN();
    const float endless = std::numeric_limits<float>::infinity();
    for (const Case c : {Case{0.35f, 3600, 4},
                         {1.05f, 3600, 11},
                         {3.05f, 3600, 31},
                         {0.35f, 65536, 64},
                         {nothing, 3600, 0},
                         {-endless, 3600, 0},
                         {nothing, 65536, 0}}) {
        EXPECT_EQ(AngleInSteps(c.degrees, c.steps_per_turn), c.steps) << c.degrees << " in " << c.steps_per_turn;
    }
}

#include "platform/math.h"

#include <gtest/gtest.h>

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

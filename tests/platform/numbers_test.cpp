/*
 * Checks number formatting against a table of values and patterns, where "0" stands for a digit
 * that is kept and "#" for one that may be dropped.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

TEST(FormatNumber, FollowsItsPatternAndRoundsHalvesAwayFromZero) {
    struct Case {
        float value;
        const char* pattern;
        const char* text;
    };
    // Values that round to zero lose their minus sign, and under "#.#" a zero before or after the
    // point vanishes, so 0 becomes an empty text.
    for (const Case c : {Case{2.5f, "0", "3"},
                         {-2.5f, "0", "-3"},
                         {-0.4f, "0", "0"},
                         {7, "000", "007"},
                         {0.125f, "0.00", "0.13"},
                         {-0.001f, "0.00", "0.00"},
                         {0.15f, "#.#", ".2"},
                         {0, "#.#", ""},
                         {12, "#.#", "12"},
                         {1.96f, "#.#", "2"}}) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " as " << c.pattern;
    }
}

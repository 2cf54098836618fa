#include "platform/graphics/atlas.h"

#include <gtest/gtest.h>

#include "platform/graphics/baked_sheet.h"

TEST(Atlas, GrowsAPageAStepAtLeastAndAsFarAsItsPicturesNeed) {
    constexpr int kLargest = kLargestTextureSide;
    struct Case {
        glm::ivec2 page;
        std::int64_t packed;
        glm::ivec2 grown;
    };
    for (const Case& c : {Case{{2048, 1024}, 1, {2048, 2048}},
                          {{2048, 1024}, 2048 * 1024, {2048, 2048}},
                          {{2048, 1024}, 2048 * 2048, {2048, 3072}},
                          {{2048, 2048}, 6000 * 2048, {4096, 4096}},
                          {{3072, kLargest}, 1, {kLargest, kLargest}},
                          {{kLargest, kLargest}, std::int64_t{1} << 40, {kLargest, kLargest}}}) {
        EXPECT_EQ(Atlas::Grown(c.page, c.packed), c.grown) << c.page.x << "x" << c.page.y << " " << c.packed;
    }
}

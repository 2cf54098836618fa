#include "platform/graphics/atlas.h"

#include <gtest/gtest.h>

#include "platform/graphics/baked_sheet.h"

TEST(Atlas, GrowsAPageAsFarAsThePicturesBeingDrawnNeed) {
    constexpr int kLargest = kLargestTextureSide;
    struct Case {
        glm::ivec2 page;
        std::int64_t drawn;
        bool is_soon;
        glm::ivec2 grown;
    };
    for (const Case& c : {Case{{2048, 1024}, 1, false, {2048, 1024}},
                          {{2048, 1024}, 1, true, {2048, 2048}},
                          {{2048, 1024}, 2048 * 1024, false, {2048, 2048}},
                          {{2048, 1024}, 2048 * 2048, true, {2048, 3072}},
                          {{2048, 2048}, 6000 * 2048, false, {4096, 4096}},
                          {{3072, kLargest}, 3072 * kLargest, false, {kLargest, kLargest}},
                          {{kLargest, kLargest}, std::int64_t{1} << 40, true, {kLargest, kLargest}}}) {
        EXPECT_EQ(Atlas::Grown(c.page, c.drawn, c.is_soon), c.grown)
            << c.page.x << "x" << c.page.y << " " << c.drawn << (c.is_soon ? " soon" : "");
    }
}

/*
 * Sets short texts into boxes and reads back line count, type size, bounds and pen positions. Each
 * result comes from a single Set call, so no test depends on an earlier layout.
 */
#include "platform/graphics/text_layout.h"

#include <gtest/gtest.h>

#include "platform/graphics/font.h"

TEST(TextLayout, WrapsAndShrinksIntoItsBox) {
    struct Case {
        const char* text;
        TextStyle style;
        Vec2 box;
        int lines;
        bool shrinks;
    };
    for (const Case& c : {Case{"mop the floor", {}, {500, 100}, 1, false},
                          {"mop the floor", {}, {150, 100}, 2, false},
                          {"mop\n\nпол", {}, {500, 200}, 3, false},
                          {"mop the floor", {.m_wrap = false}, {150, 100}, 1, true},
                          {"Reinigungskraft", {}, {150, 200}, 1, true},
                          {"mop\nthe\nfloor", {}, {500, 60}, 3, true},
                          {"Reinigungskraft", {.m_shrink = false}, {170, 200}, 2, false}}) {
        // The box starts at (10, 20), not at the origin, so a layout that minds only the size of
        // its box fails the bounds check.
        const Rect box{{10, 20}, Vec2{10, 20} + c.box};
        TextLayout layout;
        layout.Set(c.text, c.style, box);
        EXPECT_EQ(layout.LineCount(), c.lines) << c.text;
        EXPECT_EQ(layout.TypeSize() < c.style.m_size, c.shrinks) << c.text;
        EXPECT_TRUE(box.Contains(layout.Bounds().min) && box.Contains(layout.Bounds().max)) << c.text;
    }
}

TEST(TextLayout, AlignsEachLineByItself) {
    TextLayout layout;
    layout.Set("WWWW\ni", {.m_alignment = {1, 1}}, {{0, 0}, {400, 300}});
    EXPECT_NEAR(layout.Bounds().max.y, 300, 0.01);
    EXPECT_NEAR(layout.EndPen().x, 400, 0.01);
    // The narrow "i" starts further right than the last "W", as each line ends at the right edge
    // by itself. Y grows upwards, so the second line has the lower pen.
    EXPECT_GT(layout.Letters().back().m_pen.x, layout.Letters()[3].m_pen.x);
    EXPECT_LT(layout.Letters().back().m_pen.y, layout.Letters()[3].m_pen.y);
}

TEST(TextLayout, ShowsAQuestionMarkForWhatTheFontLacksOrIsMalformed) {
    EXPECT_TRUE(font::HasLetters("Ёжик Größe ¿año? çà"));
    EXPECT_FALSE(font::HasLetters("a中"));

    TextLayout layout;
    // The byte FF can't begin a letter, and E2 82 is a three-byte letter without its end. Each
    // gives a single mark.
    layout.Set("я中\xFFz\xE2\x82", {}, {});
    std::u32string shown;
    for (const TextLayout::Letter& letter : layout.Letters()) shown += letter.m_code;
    EXPECT_EQ(shown, U"я??z?");
}

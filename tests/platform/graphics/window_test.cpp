/*
 * Draws plain squares into an offscreen window of 320 by 180 and reads single pixels back to check
 * sorting, lighting, split screens, overlays and the picture atlas. The fixture measures the
 * window first; a test then makes a camera and squares and asks for the colour at a world point or
 * a pixel. Every such question captures a new picture, so it also changes what IsRepeat and
 * DrawCalls report afterwards.
 */
#include "platform/graphics/window.h"

#include <fmt/core.h>

#include "platform/graphics/camera.h"
#include "platform/graphics/drawable.h"
#include "platform/graphics/gallery.h"
#include "platform/graphics/screen.h"
#include "support/engine_test.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// A plain square, two units wide.
class Square : public Drawable {
    static constexpr Rect kArea{{-1, -1}, {1, 1}};

    Rect Bounds() const override { return Owner().WorldPose().BoundsOf(kArea); }
    void Draw(Painter& painter) const override {
        painter.SetPose(Owner().DrawnPose());
        painter.Fill(kArea);
    }
};

class Drawing : public EngineTest {
protected:
    Drawing() { m_window.Measure(); }

    Object& MakeCamera() { return Make("components: { Camera: { background: '#000000' } }"); }

    Square& AddSquare(Object& object, Color color, int order = 0) {
        Square& square = object.Add<Square>();
        square.SetColor(color);
        square.SetOrder(order);
        return square;
    }

    Pixel OnScreen(glm::ivec2 pixel) {
        const Screenshot shot = m_window.Capture();
        // Pixels are counted from the bottom row, while the shot keeps its top row first. In a
        // shot of 320 by 180, pixel (80, 30) lies in row 149, at index 149 * 320 + 80 = 47760.
        return shot.m_pixels.at((shot.m_size.y - 1 - pixel.y) * shot.m_size.x + pixel.x);
    }

    // Needs a main camera, so a test has to make one before it asks.
    Pixel InWorld(Vec2 point) { return OnScreen(Camera::Main()->WorldToScreen(point)); }

    Window m_window{{.m_size = {320, 180}, .m_offscreen = true}};
};

}  // namespace

TEST_F(Drawing, SortsFiguresByTheirFeetAndTheirPartsByOrder) {
    MakeCamera();
    // All three squares cover the origin. The near figure stands at y = -0.5, below the far one at
    // 0, so the whole of it is drawn later. Head is at 0.5 by itself but sorts with its figure,
    // and its order 2 beats 1. The far square's order 9 counts only within its own group.
    Object& near =
        Make("{ position: [0, -0.5], components: { SortGroup: {} }, children: { Head: { position: [0, 1] } } }");
    Object& far = Make("components: { SortGroup: {} }");
    AddSquare(*near.Find("Head"), {1, 0, 0}, 2);
    AddSquare(near, {0, 1, 0}, 1);
    Square& behind = AddSquare(far, {0, 0, 1}, 9);
    EXPECT_EQ(InWorld({}), kRed);

    // Now -0.6 is below -0.5, so the far figure comes in front, Head included.
    far.SetPosition({0, -0.6f});
    EXPECT_EQ(InWorld({}), kBlue);

    // The layer is compared before the height: the far figure still has the lowest feet, yet its
    // square goes beneath.
    behind.SetLayer(DrawLayer::FloorGlow);
    EXPECT_EQ(InWorld({}), kRed);

    near.Find("Head")->SetParent(nullptr);
    EXPECT_EQ(InWorld({}), kGreen) << "a part that left its figure sorts by its own y";

    // Two squares remain, Head's and the one in FloorGlow, and a single draw call has to do for
    // both.
    near.SetActive(false);
    EXPECT_EQ(InWorld({}), kRed);
    EXPECT_EQ(m_window.DrawCalls(), 1);
}

TEST_F(Drawing, AStillPictureIsShownAsItIsUntilSomethingChanges) {
    MakeCamera();
    Square& square = AddSquare(Make("{}"), {1, 0, 0});
    m_window.Draw();
    m_window.Draw();
    EXPECT_TRUE(m_window.IsRepeat());

    square.SetColor({0, 1, 0});
    m_window.Draw();
    EXPECT_FALSE(m_window.IsRepeat()) << "a change of colour is a new picture";
    m_window.Draw();
    EXPECT_TRUE(m_window.IsRepeat());
    // InWorld captures, and a capture draws even if nothing has changed, so the picture after it
    // doesn't count as a repeat.
    EXPECT_EQ(InWorld({}), kGreen) << "a picture taken is drawn afresh";
    EXPECT_FALSE(m_window.IsRepeat());
}

TEST_F(Drawing, SortsPositionsAndOrdersOnBothSidesOfZero) {
    MakeCamera();
    struct Case {
        float m_y;
        int m_order;
        float m_covering_y;
        int m_covering_order;
    };
    // In each row the second square must cover the first. A lower y wins, and at equal heights the
    // higher order does. The last row sets -0 against 0: they are equal heights, so the orders 5
    // and 6 must decide, not the sign.
    constexpr Case kCases[] = {
        {0.25f, 0, -0.25f, 0}, {-0.25f, 0, -0.5f, 0}, {0.5f, 0, 0.25f, 0},
        {0, -3, 0, -1},        {0, -1, 0, 2},         {-0.0f, 5, 0, 6},
    };
    for (const Case& each : kCases) {
        // Made in both turns, so that neither wins by having come later.
        for (const bool covering_first : {false, true}) {
            std::vector<Object*> made;
            const auto add = [&](float y, int order, Color color) {
                Object& object = Make(fmt::format("position: [0, {}]", y));
                AddSquare(object, color, order);
                made.push_back(&object);
            };
            if (covering_first) add(each.m_covering_y, each.m_covering_order, {0, 1, 0});
            add(each.m_y, each.m_order, {1, 0, 0});
            if (!covering_first) add(each.m_covering_y, each.m_covering_order, {0, 1, 0});
            EXPECT_EQ(InWorld({}), kGreen)
                << each.m_y << " " << each.m_order << " under " << each.m_covering_y << " " << each.m_covering_order;
            // Squares of an earlier round would otherwise lie over the origin in the next one.
            for (Object* object : made) object->SetActive(false);
        }
    }
}

TEST_F(Drawing, LightsFloorsButNotFigures) {
    MakeCamera();
    // Scaled by 20, the square is a floor 40 units wide that reaches under every point asked for
    // below. With no light in the scene it keeps its full white.
    AddSquare(Make("scale: 20"), kWhite).SetLayer(DrawLayer::Floor);
    AddSquare(Make("position: [0, 4]"), {0, 0, 1});
    EXPECT_EQ(InWorld({})[0], 255);

    Make("components: { AmbientLight: { color: '#404040' } }");
    // The origin is about 5.8 units from this light, beyond its radius of 3, so only the ambient
    // 0x40 is left there. The point (5, 3) mirrors the light's place and would turn bright if the
    // light were laid on upside down.
    Make("{ position: [5, -3], components: { Light: { color: '#ff0000', radius: 3 } } }");
    EXPECT_NEAR(InWorld({})[0], 0x40, 3);
    EXPECT_GT(InWorld({5, -3})[0], 240);
    EXPECT_LT(InWorld({5, -3})[1], 0x40);
    EXPECT_LT(InWorld({5, 3})[0], 0x40);
    EXPECT_EQ(InWorld({0, 4}), kBlue);
}

TEST_F(Drawing, SplitsTheScreenBetweenTurnedCameras) {
    // The left camera's down and the right camera's up both point along the world's +x. Pixel (80,
    // 30) is 60 below the middle of its half and (240, 150) is 60 above, so both show the square
    // at (4, 0). Pixel (240, 30) looks at (-4, 0), where there is only background.
    const Camera& left = *Make("{ angle: 90, components: { Camera: { viewport_max: [0.5, 1] } } }").Get<Camera>();
    Make("{ angle: -90, components: { Camera: { viewport_min: [0.5, 0], background: '#0000ff' } } }");
    AddSquare(Make("position: [4, 0]"), {1, 0, 0});

    EXPECT_FLOAT_EQ(left.Aspect(), 160.0f / 180);
    EXPECT_LT(Distance(left.ScreenToWorld({80, 30}), {4, 0}), 0.001f);
    EXPECT_EQ(OnScreen({80, 30}), kRed);
    EXPECT_EQ(OnScreen({240, 150}), kRed);
    EXPECT_EQ(OnScreen({240, 30}), kBlue);

    const Subscription overlay = Screen::Overlay().Listen([](Painter& painter) {
        painter.SetColor({0, 1, 0}, Blend::Add);
        // The overlay works in pixels from the bottom, across both cameras. Row 30 lies within the
        // clip, and green added to red gives yellow; row 150 stays as it was.
        painter.SetClip(Rect{{0, 0}, {320, 60}});
        painter.Fill(painter.View());
    });
    EXPECT_EQ(OnScreen({80, 30}), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(OnScreen({240, 150}), kRed);
}

TEST_F(Drawing, ShowsEveryPictureAlikeWhileTheAtlasOverflowsAndGrows) {
    constexpr int kCell = 12;
    constexpr int kColumns = 26;
    constexpr int kRows = 15;
    const std::vector<std::string> names = Gallery::List();
    const Subscription overlay = Screen::Overlay().Listen([&](Painter& painter) {
        for (int index = 0; index < std::ssize(names); ++index) {
            // The grid takes 312 by 180 pixels and holds 390 pictures. Further ones start again at
            // the first cell and are drawn over what is there.
            const Vec2 corner = Vec2(index % kColumns, index / kColumns % kRows) * Vec2(kCell);
            painter.Draw(*Picture::Find(names[index]), {corner, corner + Vec2(kCell)});
        }
    });

    const Screenshot first = m_window.Capture();
    const int first_calls = m_window.DrawCalls();
    // These frames give the atlas time to settle, after which the same pictures must need fewer
    // draw calls than at first.
    for (int frame = 0; frame < 4; ++frame) m_window.Draw();
    const Screenshot settled = m_window.Capture();
    EXPECT_LT(m_window.DrawCalls(), first_calls);

    constexpr int kFilterRounding = 6;
    // Only the green channel is compared, with room for small differences in filtering.
    EXPECT_TRUE(std::ranges::equal(first.m_pixels, settled.m_pixels,
                                   [](Pixel a, Pixel b) { return std::abs(a[1] - b[1]) <= kFilterRounding; }));
}

/*
 * Loads the Widgets scene on a 1920 by 1080 screen, sends it touches, keys, text and wheel turns,
 * and checks layout, clicks and the virtual axes and buttons that the widgets drive. Touch posts
 * one finger event and runs a frame, so its effect can be read right after. CountClicks follows
 * one button at a time, as a new subscription replaces the one before.
 */
#include "platform/widgets/widgets.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/input/virtual_input.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/opacity_group.h"
#include "platform/widgets/placement.h"
#include "platform/widgets/stick.h"
#include "platform/widgets/toggle.h"
#include "support/journey_test.h"

namespace {

using enum FingerEvent::Phase;

class WidgetsTest : public JourneyTest {
protected:
    WidgetsTest() {
        Screen::SetSize({1920, 1080});
        LoadScene("Widgets");
    }

    static Placement PlaceOf(std::string_view path) { return Placement::Of(ObjectAt(path)).value(); }
    static Vec2 Middle(std::string_view path) { return PlaceOf(path).Middle(); }
    static Vec2 Axes(std::string_view x, std::string_view y) { return {VirtualInput::Axis(x), VirtualInput::Axis(y)}; }

    void Touch(FingerId finger, FingerEvent::Phase phase, Vec2 position) {
        Input::Post(FingerEvent{finger, phase, position});
        Frames(1);
    }

    void CountClicks(std::string_view path) {
        m_counting = ObjectAt(path).Get<Button>()->Clicked.Listen([this] { ++m_clicks; });
    }

    int m_clicks = 0;
    Subscription m_counting;
};

testing::AssertionResult IsAt(Vec2 actual, Vec2 expected) {
    return testing::AssertionResult(Distance(actual, expected) < 0.01f) << actual.x << ", " << actual.y;
}

TEST_F(WidgetsTest, AnchorsHoldAndATurnedHalfFillsHalfTheScreenAtAnyAspect) {
    Make(R"(
        components: { Canvas: {} }
        children:
          Half:
            angle: -90
            components: { Widget: { anchor: [0, 0, 0.5, 1], sideways: true } })");
    struct Case {
        Vec2 screen;
        float scale;
    };
    // The scale is the smaller of width / 1920 and height / 1080: 960 by 720 gives 0.5 and not
    // 0.67, and 5040 by 2160 gives 2 and not 2.625.
    for (const Case c : {Case{{1920, 1080}, 1}, {{960, 720}, 0.5f}, {{5040, 2160}, 2}}) {
        Screen::SetSize(c.screen);
        EXPECT_TRUE(IsAt(PlaceOf("Gauge").Bounds().max, c.screen - 30 * c.scale));
        EXPECT_TRUE(IsAt(PlaceOf("Move").Bounds().min, Vec2(60 * c.scale)));
        EXPECT_TRUE(IsAt(PlaceOf("Bar").Bounds().Size(), Vec2(384, 40) * c.scale));
        EXPECT_TRUE(IsAt(PlaceOf("Half").Bounds().min, Vec2(0)));
        // Although turned by -90 degrees, Half must cover the left half upright, 2520 by 2160 on
        // the widest screen.
        EXPECT_TRUE(IsAt(PlaceOf("Half").Bounds().max, Vec2(c.screen.x / 2, c.screen.y)));
    }
}

TEST_F(WidgetsTest, AButtonWorksByTapAndKeyUnlessHiddenCoveredOrDisabled) {
    struct Case {
        const char* name;
        bool works;
        void (*prepare)();
    };
    for (const Case c : {
             Case{"plain", true, [] {}},
             {"off", false, [] { ObjectAt("Panel").SetActive(false); }},
             {"slid away", false,
              [] {
                  ObjectAt("Panel").SetLocalPosition({5000, 0});
              }},
             {"faded", false, [] { ObjectAt("Panel").Get<OpacityGroup>()->SetOpacity(0); }},
             {"disabled", false, [] { ObjectAt("Use").Get<Button>()->SetInteractable(false); }},
             {"covered", false, [] { ObjectAt("Cover").SetActive(true); }},
             {"under a clear cover", true,
              [] {
                  ObjectAt("Cover").SetActive(true);
                  ObjectAt("Cover").Get<Image>()->SetAlpha(0);
              }},
         }) {
        // The preparation changes the scene, so each case loads a fresh one. The click listener
        // has to follow the load because it hangs on the new button.
        LoadScene("Widgets");
        m_clicks = 0;
        CountClicks("Use");
        c.prepare();
        Tap("Use");
        HoldKey("E");
        Frames(3);
        // One click comes from the tap and one from the key.
        EXPECT_EQ(m_clicks, c.works ? 2 : 0) << c.name;
        EXPECT_EQ(VirtualInput::Held("Activate"), c.works) << c.name;
        // Otherwise the key would still be down in the next case.
        HoldKey("E", false);
    }
}

TEST_F(WidgetsTest, APressThatSlidesOffOrLosesTheFocusIsNoClick) {
    CountClicks("Use");
    Touch(1, Down, Middle("Use"));
    Touch(1, Up, Middle("Move"));
    Touch(1, Down, Middle("Use"));
    EXPECT_TRUE(VirtualInput::Pressed("Activate"));
    // The second press is still down when the focus goes: the button is let go, but without the
    // click that lifting the finger over it would give.
    Input::Post(FocusLostEvent{});
    Frames(1);
    EXPECT_TRUE(VirtualInput::Released("Activate"));
    EXPECT_EQ(m_clicks, 0);
}

TEST_F(WidgetsTest, ThreeFingersWorkAtOnceAndAHiddenStickLetsGo) {
    Touch(1, Down, Middle("Move") + Vec2{40, 0});
    Touch(2, Down, Middle("Aim"));
    Touch(2, Move, Middle("Aim") + Vec2{0, 500});
    Tap("Sound");
    EXPECT_FALSE(ObjectAt("Sound").Get<Toggle>()->IsOn());
    // 40 pixels are half the stick's reach, while the 500 on Aim are cut to a length of 1.
    EXPECT_TRUE(IsAt(Axes("Horizontal", "Vertical"), Vec2(0.5f, 0)));
    EXPECT_TRUE(IsAt(Axes("HFire", "VFire"), Vec2(0, 1)));
    EXPECT_TRUE(VirtualInput::Held("Shoot"));

    ObjectAt("Aim").SetActive(false);
    Frames(1);
    EXPECT_TRUE(VirtualInput::Released("HFire") && VirtualInput::Released("Shoot"));
    EXPECT_TRUE(VirtualInput::Held("Horizontal"));
}

TEST_F(WidgetsTest, KeysPushAStickTheWayTheyPointOnTheMonitor) {
    HoldKey("W");
    HoldKey("D");
    Frames(1);
    // Two keys at once are brought to length 1: (1, 1) / 1.414.
    EXPECT_TRUE(IsAt(Axes("Horizontal", "Vertical"), Vec2(0.707f, 0.707f)));

    HoldKey("W", false);
    ObjectAt("Move").SetLocalPosition({100, 400});
    ObjectAt("Move").SetLocalAngle(-90);
    Frames(1);
    // Just D is still down. On a stick turned by -90 degrees, its own up points to the right of
    // the monitor, so D gives (0, 1).
    EXPECT_EQ(Axes("Horizontal", "Vertical"), Vec2(0, 1));

    ObjectAt("Cover").SetActive(true);
    Frames(1);
    EXPECT_FALSE(VirtualInput::Held("Vertical"));
}

TEST_F(WidgetsTest, TheMouseAimsFromThePlayerAndFiresWhereItHitsNoWidget) {
    Stick::SetMouseOrigin(&ObjectAt("Gun"));
    const Vec2 gun = Camera::Main()->WorldToScreen({-3, 0});
    Touch(kMouseFinger, Down, Middle("Locked"));
    EXPECT_FALSE(VirtualInput::Held("Shoot") || VirtualInput::Held("HFire"));
    Touch(kMouseFinger, Up, Middle("Locked"));

    Touch(kMouseFinger, Move, gun + Vec2{0, 100});
    EXPECT_TRUE(IsAt(Axes("HFire", "VFire"), Vec2(0, 1)));
    EXPECT_FALSE(VirtualInput::Held("Shoot"));
    Touch(kMouseFinger, Down, gun + Vec2{-30, -40});
    // The offset (-30, -40) is 50 long, and divided by that it gives (-0.6, -0.8).
    EXPECT_TRUE(IsAt(Axes("HFire", "VFire"), Vec2(-0.6f, -0.8f)));
    EXPECT_TRUE(VirtualInput::Held("Shoot"));

    Touch(kMouseFinger, Up, gun + Vec2{-30, -40});
    EXPECT_FALSE(VirtualInput::Held("Shoot"));
    // The aim outlasts the mouse button and lapses within this time when the mouse stays still.
    Wait(1.1);
    EXPECT_FALSE(VirtualInput::Held("HFire"));
}

TEST_F(WidgetsTest, AFieldTakesLettersInPlaceOfTheKeysUntilTheEditingEnds) {
    std::vector<std::string> names;
    const Subscription listening = ObjectAt("Name").Get<InputField>()->EditingEnded.Listen(
        [&](const std::string& name) { names.push_back(name); });
    Tap("Name");
    HoldKey("W");
    // The backspace wipes the я, and after Player there is room for Ж and w. That makes eight
    // characters, counted as letters and not as UTF-8 bytes; xyz is dropped.
    Input::Post(TextEvent{"я\bЖwxyz"});
    Frames(1);
    EXPECT_FALSE(VirtualInput::Held("Vertical"));
    Tap("Sound");
    Play("tap Name\ntype Old Stan");
    EXPECT_EQ(names, (std::vector<std::string>{"PlayerЖw", "Old Stan"}));
}

TEST_F(WidgetsTest, AListClipsItsEntriesAndScrollsByDragWheelAndTap) {
    const Rect list = PlaceOf("List").Bounds();
    // Just below the list a touch finds the panel, not an entry that runs on past the edge.
    EXPECT_EQ(Widgets::ObjectAt({list.Centre().x, list.min.y - 20}), &ObjectAt("Panel"));

    CountClicks("Second");
    const Vec2 start = Middle("Second");
    Touch(1, Down, start);
    Touch(1, Move, start + Vec2{0, 100});
    EXPECT_TRUE(IsAt(Middle("Second"), start + Vec2(0, 100)));
    Touch(1, Up, start + Vec2{0, 100});
    // The entry moved along with the finger, so the touch ended on it, and still a drag is no
    // click.
    EXPECT_EQ(m_clicks, 0);

    Input::Post(WheelEvent{50});
    Touch(kMouseFinger, Move, start);
    EXPECT_TRUE(IsAt(Middle("Second"), start));

    CountClicks("Last");
    Tap("Last");
    EXPECT_EQ(m_clicks, 1);
    // The tap has scrolled the list until the entry's lower edge meets the list's own.
    EXPECT_NEAR(PlaceOf("Last").Bounds().min.y, list.min.y, 0.01f);
}

}  // namespace

/*
 * Posts raw finger, key and focus events, or drives virtual controls by name, then steps frames
 * and checks what the input state shows. Events wait for the next frame, and a press and its
 * release may be spread over two, so the number of frames stepped matters.
 */
#include "platform/input/input.h"

#include "platform/input/virtual_input.h"
#include "support/engine_test.h"

namespace {

using InputTest = EngineTest;
using enum FingerEvent::Phase;

TEST_F(InputTest, ATapInsideOneFrameIsSeenGoingDownAndThenUp) {
    // Both events come before the first frame, yet that frame shows only the press, at (10, 20).
    // The release has to wait for the second, or a quick tap would never be seen as held.
    Input::Post(FingerEvent{7, Down, {10, 20}});
    Input::Post(FingerEvent{7, Up, {30, 20}});
    Input::Post(KeyEvent{Key::Escape, true});
    Input::Post(KeyEvent{Key::Escape, false});

    Frames(1);
    EXPECT_TRUE(Input::Pointer().m_pressed && Input::Pointer().m_held);
    EXPECT_EQ(Input::Pointer().m_position, Vec2(10, 20));
    Frames(1);
    EXPECT_TRUE(Input::Pointer().m_released && !Input::Pointer().m_held);
    EXPECT_TRUE(Input::BackPressed());
    Frames(1);
    EXPECT_TRUE(Input::Fingers().empty());
    EXPECT_FALSE(Input::KeyHeld(Key::Escape));
}

TEST_F(InputTest, LosingTheFocusReleasesFingersAndKeys) {
    Input::Post(FingerEvent{kMouseFinger, Down, {10, 20}});
    Input::Post(KeyEvent{*FindKey("W"), true});
    Input::Post(FocusLostEvent{});
    // The first frame shows the presses, the second the release that the lost focus brings.
    Frames(2);
    EXPECT_TRUE(Input::Pointer().m_released && Input::Pointer().m_cancelled);
    EXPECT_FALSE(Input::KeyHeld(*FindKey("W")));
}

TEST_F(InputTest, AVirtualAxisIsPressedAndReleasedForOneFrameEach) {
    VirtualInput::SetAxis("HFire", -0.5f);
    Frames(1);
    EXPECT_TRUE(VirtualInput::Pressed("HFire"));
    // The axis is already off zero, so this is no new press, and 3 is cut to 1.
    VirtualInput::SetAxis("HFire", 3);
    Frames(1);
    EXPECT_FALSE(VirtualInput::Pressed("HFire"));
    EXPECT_EQ(VirtualInput::Axis("HFire"), 1);
    VirtualInput::Release("HFire");
    Frames(1);
    EXPECT_TRUE(VirtualInput::Released("HFire"));
    EXPECT_EQ(VirtualInput::Axis("HFire"), 0);
    Frames(1);
    EXPECT_FALSE(VirtualInput::Released("HFire"));
}

TEST_F(InputTest, AVirtualButtonIsHeldForAFrameAtLeastAndUntilItsLastHolderLetsGo) {
    VirtualInput::Press("Shoot");
    VirtualInput::Release("Shoot");
    Frames(1);
    EXPECT_TRUE(VirtualInput::Pressed("Shoot") && VirtualInput::Held("Shoot") && VirtualInput::Released("Shoot"));

    VirtualInput::Press("Shoot");
    // The test itself is a second holder, so the plain Release below doesn't let go of the button.
    VirtualInput::Press("Shoot", this);
    VirtualInput::Release("Shoot");
    Frames(2);
    EXPECT_TRUE(VirtualInput::Held("Shoot"));
    VirtualInput::Release("Shoot", this);
    EXPECT_FALSE(VirtualInput::Held("Shoot"));
}

}  // namespace

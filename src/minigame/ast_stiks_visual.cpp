/*
 * Follows the pointer through press, hold and release: the press places the base and shows both
 * sprites, the hold moves the knob, and the release hides them. The landing point is kept in
 * screen pixels and turned into world space again on each held frame.
 */
#include "minigame/ast_stiks_visual.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/input/input.h"
#include "platform/resources/fields.h"

void AstStiksVisual::Describe(Fields& fields) {
    fields.Require("m_cam", m_cam);
    fields.Require("m_stick_1", m_stick_1);
    fields.Require("m_stick_2", m_stick_2);
}

void AstStiksVisual::OnFrame() {
    const Finger pointer = Input::Pointer();
    if (pointer.m_pressed) {
        m_mouse_start = pointer.m_position;
        Show(true);
        m_stick_2->Owner().SetPosition(m_cam->ScreenToWorld(m_mouse_start));
    }
    if (pointer.m_held) {
        m_mouse_end = pointer.m_position;
        const Vec2 start = m_cam->ScreenToWorld(m_mouse_start);
        const Vec2 finger = m_cam->ScreenToWorld(m_mouse_end);
        // The base's width stands for the stick's reach.
        const float reach = m_stick_2->Bounds().Size().x;
        // With a reach of 2, a finger 5 units to the right leaves the knob 2 units to the right.
        // The direction is taken only beyond the reach, where its length cannot be zero.
        const Vec2 knob = Distance(finger, start) > reach ? start + Normalized(finger - start) * reach : finger;
        m_stick_1->Owner().SetPosition(knob);
    }
    // Checked last, so a press and release within one frame still ends with the stick hidden.
    if (pointer.m_released) Show(false);
}

void AstStiksVisual::Show(bool shown) {
    m_stick_1->SetEnabled(shown);
    m_stick_2->SetEnabled(shown);
}

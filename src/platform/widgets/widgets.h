#pragma once

#include <vector>

#include "platform/input/input_event.h"
#include "platform/scene/handle.h"
#include "platform/scene/subscription.h"
#include "platform/sole.h"

class Canvas;
class Control;
class InputField;
class Object;
class ScrollList;
struct Finger;

/// Draws the screen's canvases in order, and hands the fingers, the wheel and the keys to the controls on them.
class Widgets : public Sole<Widgets> {
public:
    /// The topmost object that catches a touch at a point of the screen.
    static Object* ObjectAt(Vec2 point);
    /// The field that the player is typing in; meanwhile no key works a control.
    static InputField* FocusedField();

    Widgets();

    void Update();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(Control& control);
    void Remove(Control& control);
    void SetFocusedField(InputField* field);

private:
    /// A finger that went down on a widget.
    struct Grip {
        FingerId m_finger;
        Vec2 m_start;
        Handle<Control> m_control;
        /// Takes the finger from the control, should it start to drag.
        Handle<ScrollList> m_list;
    };

    void Press(const Finger& finger);
    void Follow(Grip& grip, const Finger& finger);
    /// False when the control can't take a finger just now.
    static bool Seize(Control* control, Vec2 point);

    /// From the back to the front.
    std::vector<Canvas*> m_canvases;
    std::vector<Control*> m_controls;
    /// This frame's copy of the controls, since a click may show or hide any of them.
    std::vector<Control*> m_round;
    std::vector<Grip> m_grips;
    Handle<InputField> m_focused_field;
    Subscription m_overlay;
};

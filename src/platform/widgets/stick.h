#pragma once

#include <optional>
#include <string>

#include "platform/scene/object.h"
#include "platform/widgets/control.h"
#include "platform/widgets/key_binding.h"

/// An on-screen stick that works two virtual axes, by a finger, by four keys or by the mouse.
class Stick final : public Control {
public:
    /// Names the object that the mouse aims from: the gun of the player at this device. With none, it is the camera.
    static void SetMouseOrigin(Object* origin) { s_mouse_origin = origin; }

    void Describe(Fields& fields) override;

private:
    /// How far the stick is pushed, at most 1 long, and whether that holds its virtual button too.
    struct Push {
        Vec2 m_value{};
        bool m_holds_button = true;
    };

    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    void OnInput() override;
    void OnInterrupted() override { Apply(std::nullopt); }

    std::optional<Push> PushByKeys() const;
    std::optional<Push> PushByMouse();
    /// Turns a direction on the monitor into the stick's own, which differs in a turned half of the screen.
    Vec2 FromScreen(Vec2 direction) const;
    void Apply(std::optional<Push> push);

    static inline Handle<Object> s_mouse_origin;

    std::string m_horizontal;
    std::string m_vertical;
    std::string m_holds;
    Handle<Object> m_knob;
    /// From the middle to full tilt, in canvas pixels.
    float m_reach = 80;
    KeyBinding m_up;
    KeyBinding m_left;
    KeyBinding m_down;
    KeyBinding m_right;
    bool m_mouse = false;

    Vec2 m_finger_value{};
    double m_mouse_aims_until = 0;
};

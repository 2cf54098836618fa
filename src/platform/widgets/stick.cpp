/*
 * Works out one push per frame and hands it to the virtual axes, the optional held button and the
 * knob. A finger goes first, then the keys, then the mouse if it is switched on; with no push the
 * axes are released. Pushes are in the stick's own, possibly turned, space: a finger's point
 * already arrives in it, while keys and mouse go through FromScreen.
 */
#include "platform/widgets/stick.h"

#include "platform/graphics/camera.h"
#include "platform/input/input.h"
#include "platform/input/virtual_input.h"
#include "platform/resources/fields.h"
#include "platform/scene/time.h"
#include "platform/widgets/placement.h"
#include "platform/widgets/widgets.h"

namespace {

/// A mouse that is left alone for so many seconds hands the aim back to the game.
constexpr double kMouseLinger = 1;

const Camera* CameraAt(Vec2 point) {
    const auto shows_point = [&](const Camera* camera) { return camera->PixelViewport().Contains(point); };
    const auto found = std::ranges::find_if(Camera::All(), shows_point);
    return found == Camera::All().end() ? nullptr : *found;
}

}  // namespace

void Stick::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Require("horizontal", m_horizontal);
    fields.Require("vertical", m_vertical);
    fields("holds", m_holds);
    fields("knob", m_knob);
    fields("reach", m_reach);
    fields("up", m_up);
    fields("left", m_left);
    fields("down", m_down);
    fields("right", m_right);
    fields("mouse", m_mouse);
    if (m_reach <= 0) fields.Fail("reach must be above 0");
}

void Stick::OnDrag(Vec2 point) {
    const Vec2 offset = point - Placement::Of(Owner())->m_rect.Centre();
    // With a reach of 80, a finger 40 pixels from the middle gives 0.5, and one 160 away gives 1.
    // Describe refuses a reach of 0, which would divide by zero at the very middle.
    m_finger_value = offset / std::max(Length(offset), m_reach);
}

void Stick::OnInput() {
    if (IsTouched()) return Apply(Push{m_finger_value});
    std::optional<Push> push = PushByKeys();
    if (!push && m_mouse) push = PushByMouse();
    Apply(push && IsWithinReach() ? push : std::nullopt);
}

std::optional<Stick::Push> Stick::PushByKeys() const {
    // Opposite keys cancel out, and both pairs cancelled count as no push, which lets the mouse
    // have its turn. FromScreen brings a diagonal of (1, 1) down to about (0.71, 0.71).
    const Vec2 direction(m_right.IsHeld() - m_left.IsHeld(), m_up.IsHeld() - m_down.IsHeld());
    if (direction == Vec2{}) return std::nullopt;
    return Push{FromScreen(direction)};
}

std::optional<Stick::Push> Stick::PushByMouse() {
    const Vec2 mouse = Input::MousePosition();
    const bool fires = Input::KeyHeld(Key::MouseLeft);
    // Widgets passes the left button on as a key only for a press that landed on no widget, so
    // working a button does not fire. Firing renews the aim even with the mouse at rest.
    if (fires || (Input::MouseMoved() && !Widgets::ObjectAt(mouse)))
        m_mouse_aims_until = Time::RealNow() + kMouseLinger;
    if (Time::RealNow() >= m_mouse_aims_until) return std::nullopt;

    const std::optional<Placement> placement = Placement::Of(Owner());
    // The camera is looked up under the stick, not under the mouse, so that on a shared screen
    // each stick aims in the view it lies on.
    const Camera* camera = placement ? CameraAt(placement->Middle()) : nullptr;
    if (!camera) return std::nullopt;
    const Object* origin = s_mouse_origin ? s_mouse_origin.Get() : &camera->Owner();
    return Push{FromScreen(mouse - camera->WorldToScreen(origin->DrawnPosition())), fires};
}

// Undoes the turn of the stick's pose: on a canvas turned half round, right on the monitor, (1,
// 0), comes out as (-1, 0).
Vec2 Stick::FromScreen(Vec2 direction) const {
    const std::optional<Placement> placement = Placement::Of(Owner());
    if (!placement) return {};
    // Whole quarter turns leave a crumb on the other axis, which would be enough to turn a figure round.
    constexpr float kPrecision = 4096;
    return glm::round(Normalized(Rotated(direction, -placement->m_pose.m_angle)) * kPrecision) / kPrecision;
}

void Stick::Apply(std::optional<Push> push) {
    if (push) {
        VirtualInput::SetAxis(m_horizontal, push->m_value.x, this);
        VirtualInput::SetAxis(m_vertical, push->m_value.y, this);
    } else {
        VirtualInput::Release(m_horizontal, this);
        VirtualInput::Release(m_vertical, this);
    }
    // The button is set on every call, also to false, so a mouse that aims without firing lets go
    // of it while the axes stay pushed.
    if (!m_holds.empty()) VirtualInput::SetHeld(m_holds, push && push->m_holds_button, this);
    if (m_knob) m_knob->SetLocalPosition(push ? push->m_value * m_reach : Vec2{});
}

/*
 * Merges touch and keys into one pressed state, which picks the look and drives the virtual
 * button; a key press ends in the same OnTap as a finger.
 */
#include "platform/widgets/button.h"

#include "platform/graphics/picture.h"
#include "platform/input/virtual_input.h"
#include "platform/resources/fields.h"

namespace {

constexpr Control::Look kPressedLook{{0.8f, 0.8f, 0.85f, 1}, 0.94f};

}  // namespace

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("keys", m_keys);
    fields("holds", m_holds);
    fields("disabled_image", m_disabled_image);
}

Control::Look Button::CurrentLook() const { return IsPressed() ? kPressedLook : Control::CurrentLook(); }

void Button::OnInput() {
    const bool pressed = m_keys.IsPressed();
    // A press has to begin within reach, and once reach is lost the key must go down anew to
    // count.
    m_key_is_down = (pressed || m_key_is_down) && m_keys.IsHeld() && IsWithinReach();
    RefreshVirtualButton();
    if (pressed && m_key_is_down) {
        // Swallowed before the tap, so that whatever Clicked sets off finds the press already
        // spent.
        m_keys.Swallow();
        OnTap();
    }
}

void Button::OnInterrupted() {
    m_key_is_down = false;
    RefreshVirtualButton();
}

void Button::RefreshVirtualButton() {
    if (!m_holds.empty()) VirtualInput::SetHeld(m_holds, IsPressed(), this);
}

/*
 * Flips a stored state on a tap, before the button's own tap handling runs.
 */
#include "platform/widgets/toggle.h"

#include "platform/graphics/picture.h"
#include "platform/resources/fields.h"

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("is_on", m_on);
    fields("on_image", m_on_image);
}

void Toggle::SetOn(bool on) {
    // The state is stored before the event is raised, so a listener that asks IsOn gets the new
    // value.
    if (std::exchange(m_on, on) != on) Changed.Raise(on);
}

void Toggle::OnTap() {
    SetOn(!m_on);
    Button::OnTap();
}

/*
 * Keeps a control's interactable state and its listing with Widgets, and drops a touch in progress
 * when the control is disabled or switched off.
 */
#include "platform/widgets/control.h"

#include "platform/resources/fields.h"
#include "platform/widgets/placement.h"
#include "platform/widgets/widgets.h"

void Control::Describe(Fields& fields) {
    fields("interactable", m_interactable);
    fields("disabled_color", m_disabled_color);
}

void Control::SetInteractable(bool interactable) {
    // The exchange hands back the old value, so only a change from on to off interrupts.
    if (std::exchange(m_interactable, interactable) && !interactable && IsLive()) Interrupt();
}

bool Control::IsWithinReach() const {
    if (!IsLive() || !m_interactable) return false;
    const std::optional<Placement> placement = Placement::Of(Owner());
    const Object* top = placement ? Widgets::ObjectAt(placement->Middle()) : nullptr;
    return top && top->GetInParents<Control>() == this;
}

Control::Look Control::CurrentLook() const { return {m_interactable ? kWhite : m_disabled_color}; }

void Control::OnEnable() { Widgets::Get().Add(*this); }

void Control::OnDisable() {
    Widgets::Get().Remove(*this);
    Interrupt();
}

void Control::Interrupt() {
    // Cleared first, since a Button's OnInterrupted reads it through IsPressed to let go of its
    // virtual button.
    m_touched = false;
    OnInterrupted();
}

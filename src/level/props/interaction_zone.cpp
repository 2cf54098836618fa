#include "level/props/interaction_zone.h"

#include "core/events.h"
#include "platform/input/virtual_input.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

void InteractionZone::OnTriggerEnter(Collider& other) {
    if (m_is_activate || !HasOffer() || !other.Owner().HasTag("Player")) return;
    m_is_activate = true;
    events::PlEntry.Broadcast();
}

void InteractionZone::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag("Player")) Deactivate();
}

void InteractionZone::OnFrame() {
    // A frozen game is behind a panel, which whatever the zone opens would cover or switch off half-way in.
    if (Time::Scale() <= 0) return;
    if (m_is_activate && HasOffer() && VirtualInput::Pressed("Activate")) Interact();
}

void InteractionZone::Deactivate() {
    m_is_activate = false;
    events::PlExit.Broadcast();
}

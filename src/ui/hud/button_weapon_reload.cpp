/*
 * A press of the object's own button broadcasts, without arguments, the bus event whose name
 * m_message holds at that moment.
 */
#include "ui/hud/button_weapon_reload.h"

#include "platform/resources/fields.h"
#include "platform/scene/bus.h"
#include "platform/widgets/button.h"

void ButtonWeaponReload::Describe(Fields& fields) { fields("m_message", m_message); }

void ButtonWeaponReload::OnCreate() {
    m_button_weapon_reloads = &Owner().Require<Button>(".");
    WhileAlive(m_button_weapon_reloads->Clicked.Listen([this] { BusEvent<>(m_message).Broadcast(); }));
}

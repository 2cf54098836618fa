/*
 * Flips the linked door between open and shut, or does nothing without one.
 */
#include "level/props/door_lock.h"

#include "level/props/door.h"
#include "platform/resources/fields.h"

void DoorLock::Describe(Fields& fields) { fields("m_door", m_door); }

void DoorLock::Interact() {
    if (m_door) m_door->SetClosed(!m_door->IsClose());
}

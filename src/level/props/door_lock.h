#pragma once

#include "level/props/interaction_zone.h"

class Door;

/// The switch beside a door: the action button opens it, or shuts it again.
class DoorLock : public InteractionZone {
public:
    void Describe(Fields& fields) override;
    const Door* GetDoor() const { return m_door; }

protected:
    /// A networked switch asks the host instead.
    void Interact() override;

    Handle<Door> m_door;
};

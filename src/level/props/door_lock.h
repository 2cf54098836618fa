#pragma once

#include "level/props/interaction_zone.h"

class Door;

/// The switch beside a door: the action button opens it, or shuts it again.
class DoorLock : public InteractionZone {
public:
    void Describe(Fields& fields) override;

protected:
    /// A networked switch asks the host instead.
    void Interact() override;

    Handle<Door> m_door;
};

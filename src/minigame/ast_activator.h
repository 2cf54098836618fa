#pragma once

#include "level/props/interaction_zone.h"

/// The arcade cabinet's zone: the action button there switches the level over to the space shooter.
class AstActivator : public InteractionZone {
    /// The space shooter is for one player; with two on the device the cabinet is out of order.
    void OnStart() override;
    void Interact() override;
};

#pragma once

#include "level/props/interaction_zone.h"

/// A spot where the action button asks for a rating.
class NPS_RateUs : public InteractionZone {
    void Interact() override;
};

#pragma once

#include "core/weapons/melee.h"

/// A player's bare fists.
class ArmKick : public Melee {
private:
    Vec2 BlowCentre() const override;
    void PlayKickSound(std::string_view clip) const override;
};

#pragma once

#include "ui/hud/ammo_text.h"

/// The cartridges of this device's own networked player.
class NetAmmoText final : public AbstractAmmoText {
    std::optional<std::string> CurrentText() const override;
};

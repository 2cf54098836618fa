#pragma once

#include "ui/hud/reload_bar_manager.h"

/// The magazine of this device's own networked player, as the host counts it. It hears every player's reload,
/// and lets go of another's in the next frame, since its own is not reloading.
class NetReloadBarManager final : public AbstractReloadBar {
    const AbstractWeaponManager* Manager() const override;
    bool Hears(Constants::TypePlayer /*type_player*/) const override { return true; }
    /// Empty until the host has told his magazine.
    float MagazineFill() const override;
};

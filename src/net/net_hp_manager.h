#pragma once

#include "ui/hud/hp_bar_manager.h"

/// The health bar of this device's own networked player, whoever he is at the moment.
class NetHpManager final : public AbstractHpBar {
    const AbstractPlayerStat* Player() const override;
};

#pragma once

#include "ui/hud/button_weapons_change.h"

/// The weapon of this device's own networked player. Only his weapons tell of a change on this device, and the
/// host is asked for the next one.
class NetButtonWeaponsChange final : public AbstractButtonWeaponsChange {
    bool Hears(Constants::TypePlayer /*type_player*/) const override { return true; }
    void AskForNext() override;
};

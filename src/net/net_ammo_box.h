#pragma once

#include "level/pickups/ammo_box.h"

class NetWeaponsManager;

/// A box of cartridges in a networked level. Each device hands it to its own player, whoever touched it there, and
/// it is gone once touched, even when it held nothing for him.
class NetAmmoBox final : public AmmoBox {
public:
    /// Asks the host to fill the reserves of the player's slots.
    bool player_collision(NetWeaponsManager& weapon_manager);

private:
    void Open() override;
};

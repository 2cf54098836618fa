#pragma once

#include "core/weapons/abstract_gun.h"

/// A melee weapon: it has nothing to fire, so every pull of the trigger becomes a kick.
class SteelArms : public AbstractGun {
public:
    void Shoot(const SharedDamage& /*damage*/) override {}
    bool IsCanShoot() const override { return true; }
};

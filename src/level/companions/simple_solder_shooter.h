/*
 * Only configures AutoGunner, giving it a path and a damage of 60.
 */
#pragma once

#include "core/weapons/auto_gunner.h"

/// A companion's trigger finger.
class SimpleSolderShooter : public AutoGunner {
public:
    SimpleSolderShooter() : AutoGunner("Sprites/SlotGuns", kUsualDamage) {}

private:
    static constexpr float kUsualDamage = 60;
};

#pragma once

#include "core/weapons/auto_gunner.h"

/// The gunner of an escort drone.
class SimpleDroneShooter : public AutoGunner {
public:
    SimpleDroneShooter() : AutoGunner("Gun", kDefaultDamage) {}

private:
    static constexpr float kDefaultDamage = 30;
};

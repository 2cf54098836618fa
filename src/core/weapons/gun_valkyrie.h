#pragma once

#include "core/weapons/firearm.h"

/// Fires three projectiles in a fixed fan.
class GunValkyrie : public Firearm {
protected:
    void LaunchShot(const SharedDamage& damage) override {
        for (const float turn : {-kFanAngle, 0.0f, kFanAngle}) Launch(damage, turn);
    }

private:
    static constexpr float kFanAngle = 15;
};

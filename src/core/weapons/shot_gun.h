#pragma once

#include "core/weapons/firearm.h"

/// Fires a spread of pellets for one cartridge.
class ShotGun : public Firearm {
protected:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void LaunchShot(const SharedDamage& damage) override;

private:
    int m_count_bullet = 6;
};

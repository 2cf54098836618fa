#pragma once

#include "level/bosses/simple_gun_boss.h"

/// One of the networked boss's arm guns. It fires on the host, and says so for each projectile, so that the boss
/// can show the shot on every device.
class NetSimpleGunBoss final : public SimpleGunBoss {
public:
    void MakeShoot(const SharedDamage& damage) override;

    Event<> OnShotFired;

protected:
    /// Any player within its reach, or nobody.
    AbstractPlayerStat* ChooseTarget() const override;

private:
    static constexpr float kReach = 40;
};

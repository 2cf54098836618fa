#pragma once

#include "level/bosses/eye_gun_boss_1.h"

/// The networked boss's eye: its patterns fly from the host, and each firing is announced so that every device
/// hears it.
class NetEyeGunBoss_1 final : public EyeGunBoss_1 {
public:
    /// What is heard of a firing.
    void Fire() const { m_volley.PlaySound(); }

    Event<> OnShotFired;

protected:
    void Launch(float first_angle, float step, int count) const override;
    void OnFiring() const override { OnShotFired.Raise(); }
};

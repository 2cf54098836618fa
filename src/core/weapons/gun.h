#pragma once

#include <vector>

#include "core/services/clip_names.h"
#include "core/weapons/firearm.h"

/// Fires one projectile a shot, singly or in bursts.
class Gun : public Firearm {
protected:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void PullTrigger(const SharedDamage& damage) override;
    void LaunchShot(const SharedDamage& damage) override { Launch(damage, RandomSpread()); }
    void PlayShotSound() override;

private:
    Routine Burst(SharedDamage damage);

    bool m_is_more_sounds = false;
    std::vector<SoundName> m_list_sound_shoot;
    std::size_t m_index_sound = 0;
    bool m_is_burst_mode = false;
    int m_burst_count = 3;
    float m_burst_shooting_rate = 0.1f;
};

/// A gun that no hands hold: the drone's.
class SimpleGun : public Gun {};

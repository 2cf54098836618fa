#pragma once

#include "core/services/clip_names.h"
#include "core/weapons/abstract_gun.h"

class BlinkPointLight;

/// A gun with a muzzle, a flash and a rate of fire. Its kinds differ in the projectiles that make up a shot.
class Firearm : public AbstractGun {
public:
    void Shoot(const SharedDamage& damage) override { ShootThenWait(damage, ShootingRate()); }
    bool IsCanShoot() const override { return m_shoot_cooldown <= 0; }

    /// One shot, now, whatever the cooldown.
    virtual void MakeShoot(const SharedDamage& damage);
    /// Flash, sparks, light and sound.
    void Fire() override;

protected:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    /// Pulls the trigger if the gun is ready, which it then is not for so many seconds.
    void ShootThenWait(const SharedDamage& damage, float cooldown);

    virtual void PullTrigger(const SharedDamage& damage) { MakeShoot(damage); }
    /// The projectiles of one shot.
    virtual void LaunchShot(const SharedDamage& damage) = 0;
    virtual void PlayShotSound();
    /// Lets the shot be seen and heard, once its projectiles are out.
    virtual void ShowShot() { Fire(); }

    /// One projectile, so many degrees off the barrel.
    void Launch(const SharedDamage& damage, float turn) const;
    float RandomSpread() const;

private:
    const Template* m_bullet = nullptr;
    const Template* m_fire_shoot = nullptr;
    Handle<Object> m_position_gun;
    SoundName m_sound_shoot;
    const Template* m_sparcles = nullptr;
    const Template* m_blink = nullptr;
    Handle<BlinkPointLight> m_spawn_blink;
    Handle<Object> m_last_flash;
    float m_shoot_cooldown = 0;
    bool m_is_flip = true;
};

#pragma once

#include "core/constants.h"
#include "core/player/abstract_player_stat.h"
#include "core/services/clip_names.h"
#include "core/weapons/gun_mount.h"
#include "core/weapons/shared_damage.h"

class BlinkPointLight;

/// One of the boss's arm guns: it turns after a player and fires aimed bursts, or sweeps round and fires twice as
/// often, until the boss stops it.
class SimpleGunBoss : public Component {
public:
    void StartGun();
    void StartGunV2(bool is_positive);
    void StopGun();

    void Shoot(const SharedDamage& damage);
    void ShootV2(const SharedDamage& damage);
    /// One shot, now, whatever the cooldown.
    virtual void MakeShoot(const SharedDamage& damage);
    /// What is seen and heard of a shot: the muzzle's flash and light, and the sound.
    void Fire();

    void RotGunToPlayer();
    void RotGunPositive() { Sweep(1); }
    void RotGunNegative() { Sweep(-1); }
    bool IsCanShoot() const { return m_shoot_cooldown <= 0; }

    float ShootingRate() const { return m_shooting_rate; }
    void SetShootingRate(float rate) { m_shooting_rate = std::max(rate, kFastestRate); }
    float AccuracyOfFire() const { return m_accuracy_of_fire; }
    void SetAccuracyOfFire(float degrees) { m_accuracy_of_fire = std::max(degrees, 0.0f); }

    void Describe(Fields& fields) override;

    /// The boss's facing, which it writes every frame; `LEFT` while it is mirrored.
    Constants::EyeDir m_eye_direction = Constants::EyeDir::RIGHT;

protected:
    void OnCreate() override;
    void OnStart() override { m_shoot_cooldown = 0; }
    void OnFrame() override;

    /// Whom to aim at; null for nobody, and the gun fires straight on.
    virtual AbstractPlayerStat* ChooseTarget() const;
    /// One projectile out of the muzzle, so many degrees off it; null when none came.
    Object* Launch(const SharedDamage& damage, float turn) const;
    float RandomSpread() const;

    int m_count_bullet = 6;

private:
    static constexpr float kFastestRate = 0.09f;

    Routine Attak();
    Routine AttakV2(bool is_positive);
    void Sweep(float direction);
    Object& Muzzle() const {
        if (Object* muzzle = m_position_gun) return *muzzle;
        return Owner();
    }

    float m_shooting_rate = 0.8f;
    float m_accuracy_of_fire = 2;
    SharedDamage m_damage_box = std::make_shared<DamageBox>();
    const Template* m_bullet = nullptr;
    const Template* m_fire_shoot = nullptr;
    Handle<Object> m_position_gun;
    SoundName m_sound_shoot;
    const Template* m_blink = nullptr;
    Handle<BlinkPointLight> m_spawn_blink;
    float m_shoot_cooldown = 0;
    bool m_is_flip = true;
    GunMount m_mount;
    Handle<AbstractPlayerStat> m_target_player;
    /// Its angle on the boss when it was made, to which it returns when it stops.
    float m_rotation = 0;
};

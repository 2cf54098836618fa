#pragma once

#include "core/weapons/melee.h"
#include "core/weapons/shared_damage.h"
#include "platform/scene/event.h"

/// A weapon in someone's hands: it turns a pull of the trigger into shots, and can be swung when there are none.
class AbstractGun : public Melee {
public:
    virtual void Shoot(const SharedDamage& damage) = 0;
    virtual bool IsCanShoot() const = 0;
    /// What is seen and heard of a shot, without the shot.
    virtual void Fire() {}

    /// The seconds between shots.
    float ShootingRate() const { return m_shooting_rate; }
    float GetShootingRate() const { return m_shooting_rate; }
    void SetShootingRate(float seconds);
    /// How many degrees a shot may stray to either side.
    float AccuracyOfFire() const { return m_accuracy_of_fire; }
    void SetAccuracyOfFire(float degrees);

    void Describe(Fields& fields) override;

    /// Once for every cartridge.
    Event<> OnShotFired;

protected:
    virtual void ShotFired() { OnShotFired.Raise(); }

private:
    Vec2 BlowCentre() const override { return Owner().Position(); }
    void PlayKickSound(std::string_view clip) const override;

    float m_shooting_rate = 0.8f;
    float m_accuracy_of_fire = 2;
};

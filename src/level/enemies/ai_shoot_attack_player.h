#pragma once

#include "core/weapons/gun_mount.h"
#include "level/enemies/chaser.h"

class AbstractGun;
class AIZombie;

/// Closes in to its distance and stays there, firing all the while that it has a clear line.
class AIShootAttackPlayer : public Chaser {
public:
    AIShootAttackPlayer() { m_distance_stop = 3.5f; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void Attack() override;

    /// Pulls the trigger; the gun's rate of fire decides whether a shot leaves.
    virtual void Shoot();

    Handle<Object> m_gun_slot;
    /// The gun under the slot; null when the slot holds none.
    Handle<AbstractGun> m_gun;

private:
    bool TakeAim() const;

    Handle<AIZombie> m_ai_zombie;
    GunMount m_mount;
};

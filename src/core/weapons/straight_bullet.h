#pragma once

#include "core/weapons/abstract_bullet.h"
#include "core/weapons/impact_effects.h"

/// A shot that flies straight, draws blood from bodies and stops at a wall, unless it bounces off.
class StraightBullet : public AbstractBullet {
protected:
    void Describe(Fields& fields) override;
    void Propel() override;
    void HitBody(TakeDamage& receiver, const Touch& touch) override;
    void HitWall(const Touch& touch) override;

    /// Or it goes through every body in its way.
    virtual bool StopsInBodies() const { return true; }

    virtual void ShowBodyHit(int blood_number, bool solid) { m_impacts.ShowBodyHit(Owner(), blood_number, solid); }
    virtual void ShowWallHit(bool solid) { m_impacts.ShowWallHit(Owner(), solid); }

private:
    ImpactEffects m_impacts;
};

/// Stops in the first body, and may bounce off walls.
class Bullet : public StraightBullet {
protected:
    void Describe(Fields& fields) override;
};

/// Goes through every body in its way.
class BulletBolt : public StraightBullet {
protected:
    bool StopsInBodies() const override { return false; }
};

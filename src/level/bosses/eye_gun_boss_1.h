#pragma once

#include "core/weapons/volley.h"
#include "platform/scene/component.h"

/// The boss's eye: it fires one of four patterns all round until it is stopped. Each begins with a firing.
class EyeGunBoss_1 : public Component {
public:
    /// A spiral.
    void StarAttakV1() { Begin(AttakV1()); }
    /// Rings, each turned a little further.
    void StarAttakV2() { Begin(AttakV2()); }
    /// A random spray.
    void StarAttakV3() { Begin(AttakV3()); }
    /// Four sectors in bursts of three, the bursts turning.
    void StarAttakV4() { Begin(AttakV4()); }
    void StopAttak() { StopRoutines(); }

    void Describe(Fields& fields) override { m_volley.Describe(fields); }

protected:
    /// Sends out `count` projectiles from the eye, `step` degrees apart.
    virtual void Launch(float first_angle, float step = 0, int count = 1) const;
    /// After each firing of a pattern: a projectile of the spiral or the spray, a ring, a volley of sectors.
    virtual void OnFiring() const { m_volley.PlaySound(); }

    Volley m_volley;

private:
    void Begin(Routine pattern);

    Routine AttakV1();
    Routine AttakV2();
    Routine AttakV3();
    Routine AttakV4();

    void FireRing(float offset) const;
    void FireSectors(float offset) const;
    /// The angle that the patterns start from.
    float Base() const;
};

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

private:
    void Begin(Routine pattern);

    Routine AttakV1();
    Routine AttakV2();
    Routine AttakV3();
    Routine AttakV4();

    void FireSectors(float offset) const;
    Vec2 Place() const;

    Volley m_volley;
};

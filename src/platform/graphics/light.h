#pragma once

#include "platform/graphics/listed.h"
#include "platform/graphics/tinted.h"

class Painter;

/// A pool of light on floors and walls. It shows only where an `AmbientLight` has made them dark.
class Light : public Listed<Light>, public Tinted {
public:
    float Intensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    /// Into the light map.
    void Draw(Painter& painter) const;
    void Describe(Fields& fields) override;

private:
    float m_radius = 4;
    float m_intensity = 1;
};

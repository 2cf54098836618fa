#pragma once

#include "platform/color.h"
#include "platform/graphics/listed.h"

class Painter;

/// A pool of light on floors and walls. It shows only where an `AmbientLight` has made them dark.
class Light : public Listed<Light> {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    float Intensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    /// Into the light map.
    void Draw(Painter& painter) const;
    void Describe(Fields& fields) override;

private:
    Color m_color;
    float m_radius = 4;
    float m_intensity = 1;
};

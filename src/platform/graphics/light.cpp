#include "platform/graphics/light.h"

#include "platform/graphics/painter.h"
#include "platform/resources/fields.h"

namespace {

constexpr float kGreatestIntensity = 4;

}  // namespace

void Light::Draw(Painter& painter) const {
    const Rect area = Rect::Around(Owner().DrawnPosition(), Vec2{2 * m_radius});
    if (!area.Overlaps(painter.View())) return;
    // A whole layer for each whole of the intensity, and one more for what is left over.
    const float intensity = std::min(m_intensity, kGreatestIntensity);
    for (int layer = 0; static_cast<float>(layer) < intensity; ++layer) {
        painter.SetColor(ShownColor() * kWhite.WithAlpha(Clamp01(intensity - static_cast<float>(layer))));
        painter.Glow(area);
    }
}

void Light::Describe(Fields& fields) {
    fields("color", m_color);
    fields("radius", m_radius);
    fields("intensity", m_intensity);
}

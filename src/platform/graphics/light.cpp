#include "platform/graphics/light.h"

#include "platform/graphics/painter.h"
#include "platform/resources/fields.h"

namespace {

constexpr float kGreatestIntensity = 4;

}  // namespace

void Light::Draw(Painter& painter) const {
    const Rect area = Rect::Around(Owner().DrawnPosition(), Vec2{2 * m_radius});
    if (!area.Overlaps(painter.View())) return;
    for (float left = std::min(m_intensity, kGreatestIntensity); left > 0; --left) {
        painter.SetColor(ShownColor() * kWhite.WithAlpha(Clamp01(left)));
        painter.Glow(area);
    }
}

void Light::Describe(Fields& fields) {
    fields("color", m_color);
    fields("radius", m_radius);
    fields("intensity", m_intensity);
}

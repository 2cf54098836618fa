/*
 * Draws a bar as rectangles from back to front: the rim, the empty inside, the filled part and a
 * glint along its top. The pose is given no turn and a positive scale, so the bar stays level.
 */
#include "platform/graphics/fill_bar.h"

#include "platform/resources/fields.h"

namespace {

constexpr float kRim = 0.04f;
constexpr float kGlintHeight = 0.35f;
constexpr float kGlintOpacity = 0.35f;

}  // namespace

Rect FillBar::Bounds() const {
    return Rect::Around(Owner().Position(), (m_size + 2 * kRim) * glm::abs(Owner().Scale()));
}

void FillBar::Draw(Painter& painter) const {
    const auto paint = [&](const Rect& area, Color color) {
        painter.SetColor(color.WithAlpha(color.a * ShownColor().a));
        painter.Fill(area);
    };
    const Rect inside = Rect::Around({}, m_size);
    // Describe sets the fill without SetFill's clamping, hence the clamping here.
    const Rect filled{inside.min, {inside.min.x + m_size.x * Clamp01(m_fill), inside.max.y}};

    painter.SetPose({Owner().DrawnPosition(), glm::abs(Owner().Scale())});
    paint(inside.Grown(kRim), kInk);
    paint(inside, m_empty_color);
    // Opaque here, since paint multiplies by the shown alpha: 0.5 would otherwise come out as
    // 0.25.
    paint(filled, ShownColor().WithAlpha(1));
    paint({{filled.min.x, filled.max.y - m_size.y * kGlintHeight}, filled.max}, kWhite.WithAlpha(kGlintOpacity));
}

void FillBar::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("size", m_size);
    fields("empty_color", m_empty_color);
    fields("fill", m_fill);
}

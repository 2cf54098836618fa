#pragma once

#include "platform/graphics/drawable.h"

/// An inked bar in the world that fills from the left. It stays level and unmirrored, whatever its object does.
class FillBar : public Drawable {
public:
    FillBar() : Drawable(DrawLayer::Texts) {}

    /// From 0 to 1.
    float Fill() const { return m_fill; }
    void SetFill(float fill) { m_fill = Clamp01(fill); }

    Rect Bounds() const override;
    void Draw(Painter& painter) const override;
    void Describe(Fields& fields) override;

private:
    Vec2 m_size{1.1f, 0.13f};
    Color m_empty_color{0.17f, 0.16f, 0.28f};
    float m_fill = 1;
};

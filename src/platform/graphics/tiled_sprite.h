#pragma once

#include "platform/graphics/drawable.h"

/// Repeats a picture over a rectangle around the object, and can scroll it.
class TiledSprite : public Drawable {
public:
    void SetSize(Vec2 size) { m_size = size; }

    /// In widths and heights of the picture. As it grows, the pattern moves left and down.
    void SetOffset(Vec2 offset) { m_offset = offset; }

    Rect Bounds() const override;
    void Draw(Painter& painter) const override;
    void Describe(Fields& fields) override;

private:
    Rect Area() const { return Rect::Around({}, m_size); }

    const Picture* m_image = nullptr;
    Vec2 m_size{1, 1};
    Vec2 m_offset{};
};

#pragma once

#include <string>

#include "platform/graphics/drawable.h"
#include "platform/graphics/text_layout.h"

/// Outlined text in the world. It turns and swells with its object, but never reads backwards.
class WorldText : public Drawable {
public:
    WorldText() : Drawable(DrawLayer::Texts) {}

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text) { m_text = text; }

    /// Its `Bounds` are what the lines cover, around the object: the size for a speech bubble.
    const TextLayout& Layout() const;

    Rect Bounds() const override;
    void Draw(Painter& painter) const override;
    void Describe(Fields& fields) override;

private:
    Pose Unmirrored() const;

    std::string m_text;
    TextStyle m_style{.m_size = 0.5f, .m_outline = 0.13f};
    Vec2 m_box{};
    mutable TextLayout m_layout;
};

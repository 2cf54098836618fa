#pragma once

#include "platform/graphics/text_layout.h"
#include "platform/widgets/graphic.h"

class Picture;

/// Words in its object's rectangle, wrapped and shrunk to fit it. They never block a touch.
class Text final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter, const Rect& area, const Rect& clip, Color inherited) const override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text) { m_text = text; }

    void ShowCaret(bool shown) { m_shows_caret = shown; }

private:
    void PaintBackdrop(Painter& painter, Color inherited) const;
    void PaintCaret(Painter& painter) const;

    std::string m_text;
    TextStyle m_style;
    /// A sliced picture whose middle hugs the lines.
    const Picture* m_backdrop = nullptr;
    Color m_backdrop_color;
    Vec2 m_padding{};
    bool m_shows_caret = false;
    mutable TextLayout m_layout;
};

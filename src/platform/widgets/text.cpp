/*
 * Lays the words out at every paint, then draws the backdrop, the words and the caret on top of
 * one another in that order. Backdrop and caret take their places from the finished layout, so it
 * has to be set before either is painted.
 */
#include "platform/widgets/text.h"

#include "platform/graphics/painter.h"
#include "platform/graphics/picture.h"
#include "platform/resources/fields.h"
#include "platform/widgets/anchor.h"

namespace {

/// Around the pen, in type sizes.
constexpr Rect kCaret{{0.04f, -0.12f}, {0.12f, 0.8f}};

}  // namespace

void Text::Describe(Fields& fields) {
    // Alignment is read as an anchor and reduced to its middle: one that spans 0 to 1 centres the
    // words at 0.5. Starting from the present alignment keeps it when the field is absent.
    Anchor align{m_style.m_alignment, m_style.m_alignment};
    fields("align", align);
    m_style.m_alignment = align.Middle();

    fields("text", m_text);
    fields("color", m_color);
    fields("size", m_style.m_size);
    fields("wrap", m_style.m_wrap);
    fields("shrink", m_style.m_shrink);
    fields("outline", m_style.m_outline);
    fields("backdrop", m_backdrop);
    fields("backdrop_color", m_backdrop_color);
    fields("padding", m_padding);
}

void Text::Paint(Painter& painter, const Rect& area, const Rect& clip, Color inherited) const {
    // A line break at the end leaves no empty line.
    const std::string_view lines = std::string_view(m_text).substr(0, m_text.find_last_not_of('\n') + 1);
    m_layout.Set(lines, m_style, area);

    painter.SetClip(clip);
    if (m_backdrop && !lines.empty()) PaintBackdrop(painter, inherited);
    painter.SetColor(ShownColor() * inherited);
    painter.Draw(m_layout);
    if (m_shows_caret) PaintCaret(painter);
}

void Text::PaintBackdrop(Painter& painter, Color inherited) const {
    const Rect& box = m_backdrop->Box();
    const Rect& middle = m_backdrop->Middle();
    const Rect& lines = m_layout.Bounds();
    // Takes over the opacity of the words but not their colour, so both fade together.
    painter.SetColor(m_backdrop_color * inherited * kWhite.WithAlpha(ShownColor().a));
    // Adds the picture's borders outside the padding. With a box of 0 to 30, a middle of 10 to 20,
    // lines from 0 to 100 and a padding of 5, it spans -15 to 115, and its middle -5 to 105.
    painter.DrawSliced(*m_backdrop,
                       {lines.min - m_padding + box.min - middle.min, lines.max + m_padding + box.max - middle.max});
}

void Text::PaintCaret(Painter& painter) const {
    const Vec2 pen = m_layout.EndPen();
    // Uses the size from the layout, not the style, so the caret matches words that were shrunk:
    // at 50 it is 4 wide and reaches from 6 below the pen to 40 above.
    painter.Fill({pen + kCaret.min * m_layout.TypeSize(), pen + kCaret.max * m_layout.TypeSize()});
}

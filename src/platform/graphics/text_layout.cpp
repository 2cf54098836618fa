/*
 * Breaks a text into lines, shrinks the type until they fit the box, and gives each visible letter
 * a pen position. `Set` decodes the text first, then `Fit` breaks it anew for each type size it
 * tries, and `Place` turns the final lines into positions. Line widths are kept in type sizes, so
 * they are scaled by `m_type_size` wherever they meet the box.
 */
#include "platform/graphics/text_layout.h"

#include <algorithm>
#include <limits>

#include "platform/graphics/font.h"

namespace {

constexpr float kLineHeight = 1.15f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShrink = 0.25f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, const Rect& box) {
    // Empty `m_lines` means that nothing was set yet, since `BreakLines` leaves at least one line
    // even for an empty text.
    if (!m_lines.empty() && text == m_text && style == m_style && box.min == m_box.min && box.max == m_box.max) return;
    m_text = text;
    m_style = style;
    m_box = box;

    m_codes.clear();
    while (!text.empty()) {
        const char32_t code = TakeLetter(text);
        if (code != U'\r') m_codes.push_back(code == U'\n' || font::HasLetter(code) ? code : U'?');
    }
    Fit();
    Place();
}

void TextLayout::Fit() {
    const Vec2 size = m_box.Size();
    const Vec2 room{size.x > 0 ? size.x : kUnlimited, size.y > 0 ? size.y : kUnlimited};
    for (m_type_size = m_style.m_size;; m_type_size *= kShrinkStep) {
        // The limit is converted to type sizes, as the lines are measured in them: a box 100 wide
        // at type size 20 takes lines up to 5.
        const bool words_are_whole = BreakLines(m_style.m_wrap ? room.x / m_type_size : kUnlimited);
        const bool fits = words_are_whole && BlockSize().x <= room.x && BlockSize().y <= room.y;
        // Shrinking ends at the first size at or below a quarter of the asked one, even if the
        // text still doesn't fit.
        if (fits || !m_style.m_shrink || m_type_size <= m_style.m_size * kSmallestShrink) return;
    }
}

bool TextLayout::BreakLines(float max_width) {
    m_lines.clear();
    bool words_are_whole = true;
    Line line;
    Line up_to_space;
    const auto finish = [&](Line finished, std::size_t next) {
        m_lines.push_back(finished);
        line = up_to_space = {next, next, 0};
    };
    while (line.m_end < m_codes.size()) {
        const char32_t code = m_codes[line.m_end];
        if (code == U'\n') {
            finish(line, line.m_end + 1);
            continue;
        }
        // Keeps the line as it was before this space, so that a break here leaves the space out of
        // both lines.
        if (code == U' ') up_to_space = line;
        const float width = line.m_width + Step(line.m_end, line.m_begin);
        // A space may overhang the limit. A line's first letter is taken whatever its width, or
        // the loop would never get past one wider than the box.
        if (width <= max_width || code == U' ' || line.m_end == line.m_begin) {
            line = {line.m_begin, line.m_end + 1, width};
        } else if (up_to_space.m_end > line.m_begin) {
            finish(up_to_space, up_to_space.m_end + 1);
        } else {
            words_are_whole = false;
            finish(line, line.m_end);
        }
    }
    m_lines.push_back(line);
    return words_are_whole;
}

float TextLayout::Step(std::size_t index, std::size_t line_begin) const {
    return font::Advance(m_codes[index]) + (index > line_begin ? font::Kerning(m_codes[index - 1], m_codes[index]) : 0);
}

Vec2 TextLayout::BlockSize() const {
    return Vec2(std::ranges::max(m_lines, {}, &Line::m_width).m_width,
                kLineHeight * static_cast<float>(m_lines.size())) *
           m_type_size;
}

void TextLayout::Place() {
    const Vec2 corner = m_box.min + (m_box.Size() - BlockSize()) * m_style.m_alignment;
    m_bounds = {corner, corner + BlockSize()};

    // Capitals stand in the middle of their line, which is what the eye calls centred.
    float baseline = m_bounds.max.y - (kLineHeight + font::CapitalHeight()) / 2 * m_type_size;
    m_letters.clear();
    for (const Line& line : m_lines) {
        m_end_pen = {m_box.min.x + (m_box.Size().x - line.m_width * m_type_size) * m_style.m_alignment.x, baseline};
        for (std::size_t index = line.m_begin; index < line.m_end; ++index) {
            const char32_t code = m_codes[index];
            m_end_pen.x += Step(index, line.m_begin) * m_type_size;
            // The pen has already passed the letter, so its advance is taken off again.
            if (code != U' ') m_letters.push_back({code, {m_end_pen.x - font::Advance(code) * m_type_size, baseline}});
        }
        baseline -= kLineHeight * m_type_size;
    }
}

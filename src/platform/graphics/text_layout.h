#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

/// How a text is set in its box.
struct TextStyle {
    float m_size = 36;             ///< of the type, in the units of the box
    Vec2 m_alignment{0.5f, 0.5f};  ///< from (0, 0), bottom left, to (1, 1), top right
    bool m_wrap = true;
    bool m_shrink = true;  ///< until it fits the box
    float m_outline = 0;   ///< the ink rim's width, as a fraction of the type size; 0.1 suits most texts

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and placed in a box. Keep one, and set it every frame: it works only when something
/// changed.
class TextLayout {
public:
    struct Letter {
        char32_t m_code;
        Vec2 m_pen;  ///< on the baseline
    };

    /// A box without width or height is a point to align the text to, and puts no limit on it.
    void Set(std::string_view text, const TextStyle& style, const Rect& box);

    const std::vector<Letter>& Letters() const { return m_letters; }
    const TextStyle& Style() const { return m_style; }
    /// The type size after shrinking.
    float TypeSize() const { return m_type_size; }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    /// What the lines cover.
    const Rect& Bounds() const { return m_bounds; }
    /// Where a letter would follow the last one.
    Vec2 EndPen() const { return m_end_pen; }

private:
    struct Line {
        std::size_t m_begin = 0;
        std::size_t m_end = 0;
        float m_width = 0;  ///< in type sizes
    };

    /// False when a word had to be split.
    bool BreakLines(float max_width);
    float Step(std::size_t index, std::size_t line_begin) const;
    Vec2 BlockSize() const;
    void Fit();
    void Place();

    std::string m_text;
    TextStyle m_style;
    Rect m_box{};

    std::u32string m_codes;
    std::vector<Line> m_lines;
    std::vector<Letter> m_letters;
    float m_type_size = 0;
    Rect m_bounds{};
    Vec2 m_end_pen{};
};

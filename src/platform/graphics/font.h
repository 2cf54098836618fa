#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// A letter as pixels, for the glyph cache.
struct GlyphImage {
    int m_width = 0;
    int m_height = 0;
    int m_left = 0;  ///< from the pen to the first column
    int m_top = 0;   ///< from the baseline up to the first row
    std::vector<std::uint32_t> m_pixels;
};

/// The game's one typeface, Play Bold. Lengths are fractions of the type size. Measuring needs no window.
namespace font {

bool HasLetter(char32_t letter);
bool HasLetters(std::string_view text);
float Advance(char32_t letter);
float Kerning(char32_t left, char32_t right);
float CapitalHeight();

/// Premultiplied white, with a clear border. An `outline` above 0 gives the letter's rim, that many pixels wide.
GlyphImage Rasterise(char32_t letter, int pixel_size, int outline);

}  // namespace font

/// Removes the first letter from UTF-8 text that is not empty. A malformed sequence reads as U+FFFD.
char32_t TakeLetter(std::string_view& text);

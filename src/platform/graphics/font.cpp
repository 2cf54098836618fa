/*
 * Measures and renders the letters of one font with SDL_ttf. Measurements come from a face that
 * stays at one large size, and are returned as fractions of the type size. Rasterise resizes and
 * outlines a second face on each call, which leaves the measuring one alone, and Crop cuts the
 * result down to its ink.
 */
#include "platform/graphics/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/files.h"
#include "platform/graphics/baked_sheet.h"

namespace {

/// Letters are measured this large, so that whole pixels are exact enough at every size.
constexpr int kMeasuringSize = 1000;

struct Metrics {
    int m_left = 0, m_right = 0, m_bottom = 0, m_top = 0, m_advance = 0;
};

/// The font file, opened on first use: once for measuring, and once for drawing at whatever size is wanted.
class Faces {
public:
    static Faces& Get() {
        static Faces faces;
        return faces;
    }
    ~Faces() {
        TTF_CloseFont(m_measuring);
        TTF_CloseFont(m_drawing);
        TTF_Quit();
    }

    TTF_Font* const m_measuring = Open();
    TTF_Font* const m_drawing = Open();

private:
    static TTF_Font* Open() {
        if (TTF_WasInit() == 0) TTF_Init();
        TTF_Font* face = TTF_OpenFont((ProgramFolder() + "/baked/Fonts/Play-Bold.ttf").c_str(), kMeasuringSize);
        if (!face) throw std::runtime_error(std::string("cannot open the font: ") + TTF_GetError());
        // Hinting would fit the outlines to one size's pixel grid, and measurements would not
        // scale to other sizes.
        TTF_SetFontHinting(face, TTF_HINTING_NONE);
        return face;
    }
};

Metrics Measure(TTF_Font* face, char32_t letter) {
    Metrics metrics;
    TTF_GlyphMetrics32(face, letter, &metrics.m_left, &metrics.m_right, &metrics.m_bottom, &metrics.m_top,
                       &metrics.m_advance);
    return metrics;
}

// An advance of 560 becomes 0.56, which is 28 pixels at a type size of 50.
float OfTypeSize(int length) { return static_cast<float>(length) / kMeasuringSize; }

/// The inked part of a rendered letter, whose pen stands at `pen` on the surface.
GlyphImage Crop(const SDL_Surface& surface, SDL_Point pen) {
    const auto coverage = [&](int x, int y) {
        return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24;
    };
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            // A union with an empty rectangle gives the other one, so the first inked pixel starts
            // the box.
            if (coverage(x, y) > 0) SDL_UnionRect(&ink, &pixel, &ink);
        }
    }

    // Leaves a clear pixel inside the border that Atlas::OfLetter cuts off, so that filtering can
    // fade the ink's edge.
    constexpr int kMargin = kPictureBorder + 1;
    GlyphImage image{ink.w + 2 * kMargin, ink.h + 2 * kMargin, ink.x - kMargin - pen.x, pen.y - ink.y + kMargin, {}};
    image.m_pixels.resize(static_cast<std::size_t>(image.m_width) * image.m_height);
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) {
            // White premultiplied by its coverage: 0x80 becomes 0x80808080.
            image.m_pixels[(y + kMargin) * image.m_width + x + kMargin] = coverage(ink.x + x, ink.y + y) * 0x01010101U;
        }
    }
    return image;
}

}  // namespace

bool font::HasLetter(char32_t letter) { return TTF_GlyphIsProvided32(Faces::Get().m_measuring, letter) != 0; }

bool font::HasLetters(std::string_view text) {
    while (!text.empty()) {
        if (!HasLetter(TakeLetter(text))) return false;
    }
    return true;
}

float font::Advance(char32_t letter) { return OfTypeSize(Measure(Faces::Get().m_measuring, letter).m_advance); }

float font::Kerning(char32_t left, char32_t right) {
    return OfTypeSize(TTF_GetFontKerningSizeGlyphs32(Faces::Get().m_measuring, left, right));
}

float font::CapitalHeight() { return OfTypeSize(Measure(Faces::Get().m_measuring, U'H').m_top); }

GlyphImage font::Rasterise(char32_t letter, int pixel_size, int outline) {
    TTF_Font* face = Faces::Get().m_drawing;
    // The last call's outline is still set, and must not count in the metrics.
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, pixel_size);
    const Metrics metrics = Measure(face, letter);
    // Ink that starts 3 pixels left of the pen, with an outline of 2, puts the pen at x = 2 + 3 =
    // 5.
    const SDL_Point pen{outline + std::max(0, -metrics.m_left),
                        outline + std::max(TTF_FontAscent(face), metrics.m_top)};

    TTF_SetFontOutline(face, outline);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}), SDL_FreeSurface);
    // A letter that fails to render becomes a blank image of 4 by 4 pixels, all margin.
    return Crop(surface ? *surface : SDL_Surface{}, pen);
}

// Takes at least one byte, so loops over a text end even on malformed input. The text must not be
// empty.
char32_t TakeLetter(std::string_view& text) {
    constexpr char32_t kMalformed = U'\uFFFD';
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kMalformed;

    // For the bytes C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives 0xE9, an é.
    char32_t letter = lead & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks a sequence stays in the text and starts the next letter.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kMalformed;
        letter = letter << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return letter;
}

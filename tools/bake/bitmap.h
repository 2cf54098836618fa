#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

/// A rectangle of pixels, counted from the top left.
struct PixelArea {
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
};

/// A rendered sheet, from which the pictures are cut.
class Bitmap {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    explicit Bitmap(const std::filesystem::path& png);

    /// The part of `area` that is not empty, with one clear pixel around it for the edges to fade into.
    PixelArea Trim(PixelArea area) const;

    /// The premultiplied pixels of `area`, with its edges repeated `border` times.
    std::vector<Pixel> Cut(PixelArea area, int border) const;

private:
    const Pixel& At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }

    int m_width = 0;
    std::vector<Pixel> m_pixels;
};

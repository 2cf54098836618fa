/*
 * Decodes a PNG into a flat array of four-channel pixels and copies premultiplied rectangles out
 * of it. The constructor fills the array once; after that, Trim narrows an area to what is visible
 * and Cut copies an area with its border. Both read through At, which checks no bounds, so an area
 * must lie inside the image.
 */
#include "bitmap.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kAlpha = 3;

// Adding 127 before the division rounds to the nearest value: 200 at alpha 128 gives (25600 + 127)
// / 255 = 100.
Bitmap::Pixel Premultiplied(Bitmap::Pixel pixel) {
    for (int channel = 0; channel < kAlpha; ++channel) {
        pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[kAlpha] + 127) / 255);
    }
    return pixel;
}

}  // namespace

Bitmap::Bitmap(const std::filesystem::path& png) {
    int height = 0;
    // Asking for sizeof(Pixel) channels gives four bytes per pixel whatever the file holds, which
    // the memcpy below relies on.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load(png.c_str(), &m_width, &height, nullptr, sizeof(Pixel)), stbi_image_free);
    if (!data) throw std::runtime_error(png.string() + ": cannot be read");
    m_pixels.resize(static_cast<std::size_t>(m_width) * height);
    std::memcpy(m_pixels.data(), data.get(), m_pixels.size() * sizeof(Pixel));
}

PixelArea Bitmap::Trim(PixelArea area) const {
    const int area_right = area.m_x + area.m_width;
    const int area_bottom = area.m_y + area.m_height;
    // The bounds start inside out, so an area without a visible pixel still has left >= right
    // after the loops.
    int left = area_right, top = area_bottom, right = area.m_x, bottom = area.m_y;
    for (int y = area.m_y; y < area_bottom; ++y) {
        for (int x = area.m_x; x < area_right; ++x) {
            if (At(x, y)[kAlpha] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (left >= right) return {area.m_x, area.m_y, 1, 1};
    // Clamping to the area keeps the extra pixel from reaching into a neighbouring picture.
    left = std::max(left - 1, area.m_x);
    top = std::max(top - 1, area.m_y);
    return {left, top, std::min(right + 1, area_right) - left, std::min(bottom + 1, area_bottom) - top};
}

std::vector<Bitmap::Pixel> Bitmap::Cut(PixelArea area, int border) const {
    std::vector<Pixel> pixels;
    for (int y = -border; y < area.m_height + border; ++y) {
        for (int x = -border; x < area.m_width + border; ++x) {
            // With a width of 3 and a border of 1, x runs from -1 to 3 and reads columns 0, 0, 1,
            // 2, 2.
            pixels.push_back(Premultiplied(
                At(area.m_x + std::clamp(x, 0, area.m_width - 1), area.m_y + std::clamp(y, 0, area.m_height - 1))));
        }
    }
    return pixels;
}

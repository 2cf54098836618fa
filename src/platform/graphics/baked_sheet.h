#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

// A baked sheet is a line with its source's fingerprint and its number of pictures, a line for each picture, and then
// the pictures' pixels in the same order: premultiplied RGBA, each picture compressed by itself with zstd.

inline constexpr const char* kBakedSheetExtension = ".pictures";

/// Pixels repeated around every stored picture, so that filtering never reaches its neighbour on a texture.
inline constexpr int kPictureBorder = 1;
inline constexpr int kLargestTextureSide = 4096;

/// One line of a baked sheet's index. Lengths are in SVG units around the pivot, with y pointing down.
struct BakedPicture {
    std::string m_id;
    std::array<float, 4> m_box{};    ///< x, y, width, height
    std::array<float, 4> m_inked{};  ///< the part of the box that the pixels cover
    std::array<float, 4> m_slice{};  ///< left, top, right, bottom
    int m_width = 0;                 ///< in pixels, the border included
    int m_height = 0;
    std::size_t m_compressed_size = 0;

    friend std::ostream& operator<<(std::ostream& out, const BakedPicture& picture) {
        out << picture.m_id;
        for (const auto* numbers : {&picture.m_box, &picture.m_inked, &picture.m_slice}) {
            for (const float number : *numbers) out << ' ' << number;
        }
        return out << ' ' << picture.m_width << ' ' << picture.m_height << ' ' << picture.m_compressed_size;
    }

    friend std::istream& operator>>(std::istream& in, BakedPicture& picture) {
        in >> picture.m_id;
        for (auto* numbers : {&picture.m_box, &picture.m_inked, &picture.m_slice}) {
            for (float& number : *numbers) in >> number;
        }
        return in >> picture.m_width >> picture.m_height >> picture.m_compressed_size;
    }
};

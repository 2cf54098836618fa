/*
 * Holds the geometry of one baked picture and reads its pixels from disk on request. The
 * constructor turns the baked boxes, whose y runs down, into boxes with y up.
 */
#include "platform/graphics/picture.h"

#include <zstd.h>

#include <fstream>

#include "platform/graphics/gallery.h"
#include "platform/resources/fields.h"

namespace {

// Raised before use, so the first picture gets 1. Moving a picture within a vector keeps its
// number.
std::uint32_t s_serials = 0;

Rect WithYUp(const std::array<float, 4>& area) {
    const auto [x, y, width, height] = area;
    // With y -20 and height 30, the box runs from -10 to 20 once flipped.
    return {{x, -y - height}, {x + width, -y}};
}

}  // namespace

const Picture* Picture::Find(std::string_view name) { return Gallery::Get().Find(name); }

Picture::Picture(std::string name, BakedPicture baked, std::string file, std::streamoff offset)
    : m_name(std::move(name)),
      m_baked(std::move(baked)),
      m_file(std::move(file)),
      m_offset(offset),
      m_serial(++s_serials),
      m_box(WithYUp(m_baked.m_box)),
      m_inked(WithYUp(m_baked.m_inked)) {
    const auto [left, top, right, bottom] = m_baked.m_slice;
    // Slices are insets, so four zeros leave the middle equal to the box, which `IsSliced` reads
    // as unsliced.
    m_middle = {m_box.min + Vec2{left, bottom}, m_box.max - Vec2{right, top}};
}

std::vector<std::uint32_t> Picture::ReadPixels() const {
    std::string compressed(m_baked.m_compressed_size, '\0');
    std::ifstream(m_file, std::ios::binary).seekg(m_offset).read(compressed.data(), std::ssize(compressed));

    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(m_baked.m_width) * m_baked.m_height);
    const std::size_t size = std::span(pixels).size_bytes();
    // On failure zstd returns an error code in place of a size, so one comparison catches both
    // errors and a wrong length.
    if (ZSTD_decompress(pixels.data(), size, compressed.data(), compressed.size()) != size) {
        throw AssetError(m_file + ": the pixels of \"" + m_name + "\" are damaged");
    }
    return pixels;
}

void Read(const Source& source, const Picture*& picture) {
    picture = nullptr;
    if (source.m_node.Is(Node::Kind::Empty)) return;
    picture = Picture::Find(source.m_node.Text());
    if (!picture) FailMissing(source.m_node, "picture");
}

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/baked_sheet.h"
#include "platform/math.h"

struct Source;

/// One baked symbol of a sheet. Its lengths are in the units that it was drawn in, around its pivot, with y up.
class Picture {
public:
    /// A drawing's unit is this much of a world unit, and one pixel of the canvas.
    static constexpr float kWorldScale = 0.01f;

    /// By "<sheet>/<id>"; null when there is none. It stays for as long as the engine runs.
    static const Picture* Find(std::string_view name);

    Picture(std::string name, BakedPicture baked, std::string file, std::streamoff offset);

    const std::string& Name() const { return m_name; }
    /// Never the same for two pictures, even of different runs of the engine.
    std::uint32_t Serial() const { return m_serial; }

    const Rect& Box() const { return m_box; }
    Rect WorldBox() const { return {m_box.min * kWorldScale, m_box.max * kWorldScale}; }
    Vec2 Size() const { return m_box.Size(); }
    /// The part of the box that is not empty.
    const Rect& Inked() const { return m_inked; }
    /// The part of the box between the slice borders: all of it, unless the picture is sliced.
    const Rect& Middle() const { return m_middle; }
    bool IsSliced() const { return m_middle.Size() != m_box.Size(); }

    /// Of what `ReadPixels` gives: the inked part and its border.
    glm::ivec2 PixelSize() const { return {m_baked.m_width, m_baked.m_height}; }
    /// Premultiplied RGBA from the disk, top row first. Throws `AssetError` when the file is damaged.
    std::vector<std::uint32_t> ReadPixels() const;

private:
    std::string m_name;
    BakedPicture m_baked;
    std::string m_file;
    std::streamoff m_offset;
    std::uint32_t m_serial;
    Rect m_box;
    Rect m_inked;
    Rect m_middle;
};

/// A picture by its name; `null` for none.
void Read(const Source& source, const Picture*& picture);

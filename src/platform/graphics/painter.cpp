/*
 * Turns pictures, text and plain shapes into textured quads for the batch. Each call works out a
 * rectangle in the pose's space, which `AddPart` clips and `AddQuad` maps to pixels and texture
 * coordinates; sectors go straight to `AddQuad`. Pose, colour and clip are state that lasts until
 * it is set again or `Reset`, so they must be set before the shapes they are meant for.
 */
#include "platform/graphics/painter.h"

#include <cmath>

#include "platform/graphics/atlas.h"
#include "platform/graphics/batch.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/text_layout.h"

namespace {

/// With premultiplied colours, light that covers nothing is simply added, so both blends share a batch.
std::array<std::uint8_t, 4> Premultiplied(Color color, float cover) {
    // White at alpha 0.5 gives 128 in all four bytes, or 128, 128, 128, 0 when `cover` is 0. Both
    // factors are clamped, so no byte can overflow.
    const float alpha = Clamp01(color.a);
    const auto byte = [&](float channel) {
        // Rounds as lround does, since none is below zero, at a fraction of the cost: this runs for every drawable.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(cover)};
}

/// Where `rect` lands when `from` is stretched over `to`.
Rect Stretched(const Rect& rect, const Rect& from, const Rect& to) {
    const Vec2 scale = to.Size() / from.Size();
    // Each corner is measured from its own end, so an edge shared with `from` lands exactly on
    // `to`. Stretching 0 to 10 over 0 to 20 takes 2 to 8 to 4 to 16.
    return {to.min + (rect.min - from.min) * scale, to.max + (rect.max - from.max) * scale};
}

/// Letters are drawn larger than they are shown, like the pictures, so they stay sharp wherever they land. The
/// sizes come in steps, so a text that swells needs only a few.
int RasterSize(float shown_pixels) {
    constexpr float kStepsPerDoubling = 3;
    constexpr float kOversampling = 1.6f;
    constexpr float kMostExtraPixels = 24;
    constexpr float kSmallest = 16;
    constexpr float kLargest = 400;
    // Up to 40 shown pixels the factor of 1.6 decides, beyond that the extra 24. So 50 asks for
    // 74, which rounds up to the next third of a doubling, 80. That rounding can pass the upper
    // limit: 400 becomes 406.
    const float wanted =
        std::clamp(std::min(shown_pixels * kOversampling, shown_pixels + kMostExtraPixels), kSmallest, kLargest);
    return static_cast<int>(std::exp2(std::ceil(std::log2(wanted) * kStepsPerDoubling) / kStepsPerDoubling));
}

}  // namespace

Painter::Painter(Atlas& atlas, Batch& batch, const Pose& view, Vec2 pixels)
    : m_atlas(atlas), m_batch(batch), m_view(view.BoundsOf({{-1, -1}, {1, 1}})), m_pixels(pixels) {
    // The inverse of the view's pose, with y turned down. An unrotated view at the origin with
    // scale (10, 5) on 200 by 100 pixels gets 10 pixels per unit, and its corner (10, 5) lands on
    // (200, 0). No scale may be zero.
    const Vec2 scale = Vec2{pixels.x, -pixels.y} * 0.5f / view.m_scale;
    m_view_mapping.m_x = Vec2{view.m_axis.x, -view.m_axis.y} * scale;
    m_view_mapping.m_y = Vec2{view.m_axis.y, view.m_axis.x} * scale;
    m_view_mapping.m_origin = pixels * 0.5f - m_view_mapping.Along(view.m_position);
    Reset();
}

void Painter::Reset() {
    m_mapping = m_view_mapping;
    m_clip.reset();
    SetColor(kWhite);
}

void Painter::SetPose(const Pose& pose) {
    // Starts from the view's mapping each time, so poses replace one another and do not stack.
    m_mapping = {m_view_mapping.At(pose.m_position), m_view_mapping.Along(pose.m_axis * pose.m_scale.x),
                 m_view_mapping.Along(Vec2{-pose.m_axis.y, pose.m_axis.x} * pose.m_scale.y)};
}

void Painter::SetColor(Color color, Blend blend) {
    m_color = color;
    m_rgba = Premultiplied(color, blend == Blend::Add ? 0 : 1);
}

void Painter::Draw(const Picture& picture) { Draw(picture, picture.WorldBox()); }

void Painter::Draw(const Picture& picture, const Rect& area) {
    const Rect inked = Stretched(picture.Inked(), picture.Box(), area);
    AddPart(m_atlas.Of(picture), inked, inked, m_rgba);
}

void Painter::DrawSliced(const Picture& picture, const Rect& area, float border_scale) {
    if (!picture.IsSliced()) return Draw(picture, area);

    const Rect& box = picture.Box();
    const Rect& middle = picture.Middle();
    // Both axes give way together, or round corners would turn oval.
    const Vec2 room = area.Size() / glm::max(box.Size() - middle.Size(), 1.0f);
    // With borders of 20 on both sides and an area 30 wide, room is 30 / 40, so each border
    // shrinks to 15.
    const float scale = std::min({border_scale, room.x, room.y});
    // Borders that meet leave a sliver between them to stretch.
    const Vec2 sliver = glm::max(0.5f - middle.Size(), 0.0f) * 0.5f;
    const std::array from{box.min, middle.min - sliver, middle.max + sliver, box.max};
    const std::array to{area.min, area.min + (from[1] - box.min) * scale, area.max - (box.max - from[2]) * scale,
                        area.max};

    const Region& region = m_atlas.Of(picture);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // Places the whole box so that this cell of it lands on its target, then draws just
            // that cell. A border of no width makes `Stretched` divide by zero, but its cell is
            // empty too and `AddPart` drops it before using the result.
            AddPart(region, Stretched(box, cell(from), cell(to)), cell(to), m_rgba);
        }
    }
}

void Painter::DrawSector(const Picture& picture, const Rect& area, float turns) {
    const Rect inked = Stretched(picture.Inked(), picture.Box(), area);
    const Vec2 centre = glm::clamp(area.Centre(), inked.min, inked.max);
    const float side = turns < 0 ? -1.0f : 1.0f;
    const float swept = Clamp01(std::abs(turns)) * 360;

    const auto angle_to = [&](Vec2 point) {
        // Degrees clockwise from twelve, from 0 up to 360: right of the centre is 90, left is 270.
        // Mirroring x makes an anticlockwise sweep count the same way.
        const float angle = 90 - AngleOf((point - centre) * Vec2{side, 1});
        return angle < 0 ? angle + 360 : angle;
    };
    const auto rim_at = [&](float angle) {
        const Vec2 direction = DirectionOf(90 - angle) * Vec2{side, 1};
        const Vec2 corner{direction.x < 0 ? inked.min.x : inked.max.x, direction.y < 0 ? inked.min.y : inked.max.y};
        // The ray leaves the rectangle at whichever side it meets first. The small floor avoids
        // dividing by zero when it runs along an axis.
        const Vec2 reach = glm::abs(corner - centre) / glm::max(glm::abs(direction), 1e-6f);
        return centre + direction * std::min(reach.x, reach.y);
    };

    // The corners are stops because the rim bends there; between two stops it is straight and one
    // triangle fits. A square swept by 90 degrees gives triangles from 0 to 45 and from 45 to 90.
    std::array stops{angle_to(inked.min), angle_to(inked.max), angle_to({inked.min.x, inked.max.y}),
                     angle_to({inked.max.x, inked.min.y}), swept};
    std::ranges::sort(stops);
    float reached = 0;
    for (const float stop : stops) {
        if (stop > swept) break;
        // Repeating the centre leaves the quad's second triangle without area.
        AddQuad(m_atlas.Of(picture), inked, {centre, rim_at(reached), rim_at(stop), centre}, m_rgba);
        reached = stop;
    }
}

void Painter::Draw(const TextLayout& text) {
    const int pixel_size = RasterSize(text.TypeSize() * Length(m_mapping.m_y));
    if (const float outline = std::min(text.Style().m_outline, 1.0f); outline > 0) {
        const int width = std::max(1, static_cast<int>(std::lround(outline * pixel_size)));
        // The rim goes first so that the letters cover its inside, and it takes just the alpha of
        // the current colour.
        AddLetters(text, pixel_size, width, Premultiplied(kInk.WithAlpha(m_color.a), 1));
    }
    AddLetters(text, pixel_size, 0, m_rgba);
}

void Painter::Fill(const Rect& area) { AddPart(m_atlas.White(), area, area, m_rgba); }

void Painter::Glow(const Rect& area) { AddPart(m_atlas.Falloff(), area, area, m_rgba); }

void Painter::AddPart(const Region& region, const Rect& whole, Rect part, Rgba color) {
    // Only `part` shrinks. `whole` stays, so clipping cuts the image and does not squeeze it.
    if (m_clip) part = {glm::max(part.min, m_clip->min), glm::min(part.max, m_clip->max)};
    // A clip that misses the part leaves min beyond max. The colour is tested in all four bytes,
    // since added light has zero alpha and still shows.
    if (part.min.x >= part.max.x || part.min.y >= part.max.y || color == Rgba{}) return;
    AddQuad(region, whole, {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}}, color);
}

void Painter::AddQuad(const Region& region, const Rect& whole, const std::array<Vec2, 4>& corners, Rgba color) {
    const std::array pixels{m_mapping.At(corners[0]), m_mapping.At(corners[1]), m_mapping.At(corners[2]),
                            m_mapping.At(corners[3])};
    // What lies wholly off the target would only cost the driver its vertices.
    const Vec2 low = glm::min(glm::min(pixels[0], pixels[1]), glm::min(pixels[2], pixels[3]));
    const Vec2 high = glm::max(glm::max(pixels[0], pixels[1]), glm::max(pixels[2], pixels[3]));
    if (high.x <= 0 || high.y <= 0 || low.x >= m_pixels.x || low.y >= m_pixels.y) return;

    const Vec2 top_left{whole.min.x, whole.max.y};
    // The y scale comes out negative because texture rows run down: with `whole` from 0 to 2 and
    // texels from 0 to 1 it is -0.5, so y 2 reads texel 0 and y 0 reads texel 1.
    const Vec2 scale = (region.m_bottom_right - region.m_top_left) / (Vec2{whole.max.x, whole.min.y} - top_left);
    const auto vertex = [&](int corner) {
        // SDL drops a whole batch for one coordinate that rounding has pushed off the texture.
        const Vec2 texel = glm::clamp(region.m_top_left + (corners[corner] - top_left) * scale, region.m_top_left,
                                      region.m_bottom_right);
        return Batch::Vertex{pixels[corner], color, texel};
    };
    m_batch.Add(region.m_texture, {vertex(0), vertex(1), vertex(2), vertex(3)});
}

void Painter::AddLetters(const TextLayout& text, int pixel_size, int outline, Rgba color) {
    for (const TextLayout::Letter& letter : text.Letters()) {
        const Region& region = m_atlas.OfLetter(letter.m_code, pixel_size, outline);
        // The extent is a fraction of the type size, so the raster size changes a letter's
        // sharpness and not its place.
        const Rect area{letter.m_pen + region.m_extent.min * text.TypeSize(),
                        letter.m_pen + region.m_extent.max * text.TypeSize()};
        AddPart(region, area, area, color);
    }
}

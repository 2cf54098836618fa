#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/color.h"
#include "platform/scene/pose.h"

class Atlas;
class Batch;
class Picture;
class TextLayout;
struct Region;

enum class Blend { Normal, Add };

/// What drawables and widgets draw with. Shapes are given in the space of the current pose, with y up, and later ones
/// cover earlier ones.
class Painter {
public:
    /// Draws `view`, a pose whose (-1, -1) to (1, 1) is what is seen, onto so many pixels.
    Painter(Atlas& atlas, Batch& batch, const Pose& view, Vec2 pixels);

    /// A box around what is seen: of the world for a drawable, of the screen's pixels for an overlay.
    const Rect& View() const { return m_view; }

    /// Back to the view's own space, white, normal blending and no clip.
    void Reset();
    void SetPose(const Pose& pose);
    /// Multiplies what is drawn next.
    void SetColor(Color color, Blend blend = Blend::Normal);
    /// Cuts off what lies outside a rectangle in the pose's space. Sectors ignore it.
    void SetClip(const std::optional<Rect>& clip) { m_clip = clip; }

    /// At its size in the world, with its pivot on the origin.
    void Draw(const Picture& picture);
    /// With its box stretched over `area`.
    void Draw(const Picture& picture, const Rect& area);
    /// The same, but slice borders keep their size, times `border_scale`, as far as there is room.
    void DrawSliced(const Picture& picture, const Rect& area, float border_scale = 1);
    /// The wedge of it that a clock's hand sweeps from twelve in `turns` of a round; anticlockwise when negative.
    void DrawSector(const Picture& picture, const Rect& area, float turns);
    /// In the current colour, over an ink rim if its style has one.
    void Draw(const TextLayout& text);
    void Fill(const Rect& area);
    /// An ellipse that fades towards its rim and brightens what lies under it: one lamp of a light map.
    void Glow(const Rect& area);

private:
    /// Where points land, in pixels from the top left.
    struct Mapping {
        Vec2 m_origin{};
        Vec2 m_x{};
        Vec2 m_y{};

        Vec2 Along(Vec2 v) const { return m_x * v.x + m_y * v.y; }
        Vec2 At(Vec2 point) const { return m_origin + Along(point); }
    };

    using Rgba = std::array<std::uint8_t, 4>;

    /// Draws `part` of a region that is stretched over `whole`.
    void AddPart(const Region& region, const Rect& whole, Rect part, Rgba color);
    void AddQuad(const Region& region, const Rect& whole, const std::array<Vec2, 4>& corners, Rgba color);
    void AddLetters(const TextLayout& text, int pixel_size, int outline, Rgba color);

    Atlas& m_atlas;
    Batch& m_batch;
    Rect m_view;
    /// The target's size.
    Vec2 m_pixels;
    Mapping m_view_mapping;
    Mapping m_mapping;
    Color m_color;
    Rgba m_rgba{};
    std::optional<Rect> m_clip;
};

#pragma once

#include "platform/graphics/drawable.h"
#include "platform/widgets/surface.h"

/// Shows the widgets on and below its object in the world, never mirrored, where they catch no touches. Positions
/// are in world units; sizes are in canvas pixels, 100 to the unit.
class WorldCanvas final : public Drawable, public Surface {
public:
    WorldCanvas() : Drawable(DrawLayer::Texts) {}

    Placement Place() const override;

    /// Its widgets may be anywhere in the level.
    Rect Bounds() const override { return kEverywhere; }
    void Draw(Painter& painter) const override { Paint(Owner(), painter, ShownColor()); }
};

/*
 * Covers its area with whole copies of the picture, and lets the clip cut off what sticks out.
 */
#include "platform/graphics/tiled_sprite.h"

#include "platform/graphics/picture.h"
#include "platform/resources/fields.h"

Rect TiledSprite::Bounds() const { return Owner().WorldPose().BoundsOf(Area()); }

void TiledSprite::Draw(Painter& painter) const {
    const Vec2 tile = m_image->WorldBox().Size();
    // Whole tiles of offset change nothing, so only the fraction counts. With tiles 2 wide, an
    // offset of 1.25 starts the first one 0.5 left of the area, leaving no gap at the edge.
    const Vec2 first = Area().min - glm::fract(m_offset) * tile;
    const glm::ivec2 count = glm::ceil((Area().max - first) / tile);
    painter.SetPose(Owner().DrawnPose());
    painter.SetClip(Area());
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            painter.Draw(*m_image, {first + Vec2(column, row) * tile, first + Vec2(column + 1, row + 1) * tile});
        }
    }
}

void TiledSprite::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("image", m_image);
    if (!m_image) fields.Fail("a tiled sprite needs an image");
    m_size = m_image->WorldBox().Size();
    fields("size", m_size);
    fields("offset", m_offset);
}

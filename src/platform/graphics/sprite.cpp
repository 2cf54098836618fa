/*
 * Places a picture by its object's pose, mirrored if asked, in the same way for bounds and for
 * drawing.
 */
#include "platform/graphics/sprite.h"

#include "platform/graphics/picture.h"
#include "platform/resources/fields.h"

Rect Sprite::Bounds() const { return Flipped(Owner().WorldPose()).BoundsOf(m_image ? m_image->WorldBox() : Rect{}); }

void Sprite::Draw(Painter& painter) const {
    if (!m_image) return;
    painter.SetPose(Flipped(Owner().DrawnPose()));
    painter.Draw(*m_image);
}

void Sprite::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("image", m_image);
    fields("flip_x", m_flip_x);
}

Pose Sprite::Flipped(Pose pose) const {
    // Negating toggles, so flipping a sprite on an already mirrored object shows the picture
    // unmirrored.
    if (m_flip_x) pose.m_scale.x = -pose.m_scale.x;
    return pose;
}

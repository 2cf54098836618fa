/*
 * Lays its text out around the object and draws it with a pose whose scale is never negative.
 */
#include "platform/graphics/world_text.h"

#include "platform/resources/fields.h"

const TextLayout& WorldText::Layout() const {
    // Shifts the box so that its alignment point lies on the object: a width of 4 at alignment
    // 0.25 runs from -1 to 3.
    m_layout.Set(m_text, m_style, {-m_box * m_style.m_alignment, m_box * (1.0f - m_style.m_alignment)});
    return m_layout;
}

Rect WorldText::Bounds() const { return Unmirrored().BoundsOf(Layout().Bounds()); }

void WorldText::Draw(Painter& painter) const {
    painter.SetPose(Unmirrored());
    painter.Draw(Layout());
}

void WorldText::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("text", m_text);
    fields("size", m_style.m_size);
    fields("alignment", m_style.m_alignment);
    fields("outline", m_style.m_outline);
    fields("box", m_box);
}

Pose WorldText::Unmirrored() const {
    Pose pose = Owner().DrawnPose();
    pose.m_scale = glm::abs(pose.m_scale);
    return pose;
}

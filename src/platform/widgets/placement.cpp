/*
 * Finds where an object lies by starting from its surface and applying one parent after another.
 * Each step needs the parent's placement, the parent's grid and the child's widget, of which the
 * last two may be null; the longer OfChild is for callers that have looked them up already.
 */
#include "platform/widgets/placement.h"

#include "platform/scene/object.h"
#include "platform/widgets/grid_layout.h"
#include "platform/widgets/parts.h"
#include "platform/widgets/surface.h"
#include "platform/widgets/widget.h"

std::optional<Placement> Placement::Of(const Object& object) {
    // The climb ends at the nearest surface. If the root is reached without one, the object has no
    // placement.
    if (const Surface* surface = object.Get<Surface>()) return surface->Place();
    const std::optional<Placement> parent = object.Parent() ? Of(*object.Parent()) : std::nullopt;
    return parent ? std::optional(parent->OfChild(object)) : std::nullopt;
}

Placement Placement::OfChild(const Object& child) const {
    // The child must have a parent, which is followed unchecked.
    return OfChild(child, WidgetParts::Of(child).m_widget, WidgetParts::Of(*child.Parent()).m_grid);
}

Placement Placement::OfChild(const Object& child, const Widget* widget, const GridLayout* grid) const {
    const Rect area = grid ? grid->CellOf(child, m_rect) : m_rect;
    const Vec2 anchor = widget ? widget->AnchorIn(area) : area.Centre();

    Placement placement{.m_pixels_per_unit = m_pixels_per_unit};
    placement.m_rect = widget ? widget->RectFor(area.Size()) : Rect::Around({}, area.Size());
    // At 100 pixels per unit, a local position of (1, 2) lies (100, 200) from the anchor, before
    // the parent's pose is applied.
    placement.m_pose.m_position = m_pose.ToWorld(anchor + child.LocalPosition() * m_pixels_per_unit);
    placement.m_pose.m_scale = m_pose.m_scale * child.LocalScale();
    placement.m_pose.m_angle = m_pose.m_angle + m_pose.Handedness() * child.LocalAngle();
    placement.m_pose.m_axis = DirectionOf(placement.m_pose.m_angle);
    return placement;
}

Rect Placement::ToOwnSpace(const Rect& outer) const {
    const Vec2 a = m_pose.ToLocal(outer.min);
    const Vec2 b = m_pose.ToLocal(outer.max);
    // A mirrored pose swaps the corners: with x scaled by -1, 0 and 10 become 0 and -10, and have
    // to be sorted again.
    return {glm::min(a, b), glm::max(a, b)};
}

// A surface takes its placement from its own Place, not from the parent.
bool IsShownWithParent(const Object& child) { return child.IsActive() && !WidgetParts::Of(child).m_is_surface; }

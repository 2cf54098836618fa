/*
 * Paints a tree of widgets depth first, each object's graphics before its children. Placement,
 * colour and clip are passed down by value, so an object's opacity, tint and scale reach
 * everything painted below it but not its siblings. The clip stays in the space that the poses
 * lead to, and is turned into an object's own space just before its graphics use it.
 */
#include "platform/widgets/surface.h"

#include "platform/graphics/painter.h"
#include "platform/widgets/control.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/opacity_group.h"
#include "platform/widgets/parts.h"

namespace {

void ScaleAboutMiddle(Placement& placement, float scale) {
    const Vec2 middle = placement.Middle();
    // The position is that of the pivot, so it has to move too: for a rectangle from 0 to 100 with
    // its pivot at 0, a scale of 0.9 puts the pivot at 5 and the rectangle at 5 to 95.
    placement.m_pose.m_position = middle + (placement.m_pose.m_position - middle) * scale;
    placement.m_pose.m_scale *= scale;
}

/// `clip` is in the space that the placement's pose leads to.
void PaintTree(const Object& object, const WidgetParts& parts, Placement placement, Painter& painter, Color color,
               std::optional<Rect> clip) {
    if (parts.m_opacity) color.a *= parts.m_opacity->Opacity();
    if (parts.m_control) {
        const Control::Look look = parts.m_control->CurrentLook();
        color = color * look.m_color;
        ScaleAboutMiddle(placement, look.m_scale);
    }
    // Leaves out the children as well, since they would inherit the zero. It also has to come
    // before ToOwnSpace, which has no way back through a scale of zero.
    if (color.a <= 0 || placement.IsCollapsed()) return;

    painter.SetPose(placement.m_pose);
    const Rect own_clip = clip ? placement.ToOwnSpace(*clip) : kEverywhere;
    if (parts.m_has_graphics) {
        for (const auto& component : object.Components()) {
            // The cast below is unchecked and relies on this test.
            if ((widget_kinds::Of(*component) & widget_kinds::kGraphic) == 0) continue;
            const auto& graphic = static_cast<const Graphic&>(*component);
            if (graphic.IsLive()) graphic.Paint(painter, placement.m_rect, own_clip, color);
        }
    }

    // Set after the list's own graphics are painted, so it cuts off the entries but not the list's
    // background.
    if (parts.m_is_scroll_list) clip = placement.Bounds();
    for (const auto& child : object.Children()) {
        if (!child->IsActive()) continue;
        const WidgetParts child_parts = WidgetParts::Of(*child);
        if (child_parts.m_is_surface) continue;
        PaintTree(*child, child_parts, placement.OfChild(*child, child_parts.m_widget, parts.m_grid), painter, color,
                  clip);
    }
}

}  // namespace

void Surface::Paint(const Object& top, Painter& painter, Color color) const {
    PaintTree(top, WidgetParts::Of(top), Place(), painter, color, std::nullopt);
    painter.Reset();
}

#include "platform/widgets/surface.h"

#include "platform/graphics/painter.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/opacity_group.h"
#include "platform/widgets/scroll_list.h"

namespace {

void ScaleAboutMiddle(Placement& placement, float scale) {
    const Vec2 middle = placement.Middle();
    placement.m_pose.m_position = middle + (placement.m_pose.m_position - middle) * scale;
    placement.m_pose.m_scale *= scale;
}

/// `clip` is in the space that the placement's pose leads to.
void PaintTree(const Object& object, Placement placement, Painter& painter, Color color, std::optional<Rect> clip) {
    if (const OpacityGroup* group = object.Get<OpacityGroup>()) color.a *= group->Opacity();
    const Control* control = object.Get<Control>();
    if (control) {
        const Control::Look look = control->CurrentLook();
        color = color * look.m_color;
        ScaleAboutMiddle(placement, look.m_scale);
    }
    if (color.a <= 0 || placement.IsCollapsed()) return;

    painter.SetPose(placement.m_pose);
    const Rect own_clip = clip ? placement.ToOwnSpace(*clip) : kEverywhere;
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->IsLive()) graphic->Paint(painter, placement.m_rect, own_clip, color);
    }

    if (dynamic_cast<const ScrollList*>(control)) clip = placement.Bounds();
    for (const auto& child : object.Children()) {
        if (IsShownWithParent(*child)) PaintTree(*child, placement.OfChild(*child), painter, color, clip);
    }
}

}  // namespace

void Surface::Paint(const Object& top, Painter& painter, Color color) const {
    PaintTree(top, Place(), painter, color, std::nullopt);
    painter.Reset();
}

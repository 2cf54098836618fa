/*
 * Builds the placement from the pose its object is drawn with, making the scale positive so that a
 * flipped object doesn't mirror its widgets; without a widget the rectangle is empty.
 */
#include "platform/widgets/world_canvas.h"

#include "platform/graphics/picture.h"
#include "platform/scene/object.h"
#include "platform/widgets/parts.h"
#include "platform/widgets/widget.h"

Placement WorldCanvas::Place() const {
    Pose pose = Owner().DrawnPose();
    pose.m_scale = glm::abs(pose.m_scale) * Picture::kWorldScale;
    const Widget* widget = WidgetParts::Of(Owner()).m_widget;
    return {pose, widget ? widget->RectFor({}) : Rect{}, 1 / Picture::kWorldScale};
}

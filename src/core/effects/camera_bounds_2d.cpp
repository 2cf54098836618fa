/*
 * Shrinks a rectangle around the object by the camera's view. The limits are a snapshot: call
 * CalculateBounds again after the camera's size or shape, or the object's position, changes.
 */
#include "core/effects/camera_bounds_2d.h"

#include "platform/graphics/camera.h"
#include "platform/resources/fields.h"

void CameraBounds2D::Describe(Fields& fields) {
    fields("scaleBound", scaleBound);
    fields("offset", offset);
}

void CameraBounds2D::Initialize(Camera& temp_camera) {
    _camera = &temp_camera;
    CalculateBounds();
}

void CameraBounds2D::CalculateBounds() {
    if (!_camera) return;
    // The orthographic size is half the view's height. Size 5 at aspect 2 gives a view of 20 by
    // 10, so a scaleBound of 60 by 40 leaves the centre a range of 40 by 30.
    const Vec2 view = 2 * _camera->OrthographicSize() * Vec2{_camera->Aspect(), 1};
    const Rect limits = Rect::Around(Owner().Position() + offset, scaleBound - view);
    maxXlimit = {limits.min.x, limits.max.x};
    maxYlimit = {limits.min.y, limits.max.y};
}

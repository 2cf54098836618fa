/*
 * Converts between screen pixels and the world in two steps: PixelViewport gives the camera's area
 * in whole pixels, and View the pose that turns -1 to 1 across that area into world positions.
 */
#include "platform/graphics/camera.h"

#include "platform/graphics/screen.h"
#include "platform/resources/fields.h"

Camera* Camera::Main() { return All().empty() ? nullptr : std::ranges::min(All(), {}, &Camera::Arrival); }

Rect Camera::PixelViewport() const {
    const Vec2 corner = glm::round(m_viewport.min * Screen::Size());
    // At least one pixel each way, so that Aspect and ScreenToWorld never divide by zero.
    return {corner, glm::max(glm::round(m_viewport.max * Screen::Size()), corner + 1.0f)};
}

float Camera::Aspect() const {
    const Vec2 size = PixelViewport().Size();
    return size.x / size.y;
}

Pose Camera::View() const {
    Pose view = Owner().DrawnPose();
    view.m_scale = {m_size * Aspect(), m_size};
    return view;
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    const Rect area = PixelViewport();
    // On an area 800 pixels wide, 200 right of its centre becomes 200 / 800 * 2 = 0.5.
    return View().ToWorld((pixel - area.Centre()) / area.Size() * 2.0f);
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    const Rect area = PixelViewport();
    return area.Centre() + View().ToLocal(point) * area.Size() * 0.5f;
}

void Camera::Describe(Fields& fields) {
    fields("size", m_size);
    if (m_size <= 0) fields.Fail("a camera's size must be above 0");
    fields("viewport_min", m_viewport.min);
    fields("viewport_max", m_viewport.max);
    fields("background", m_background);
}

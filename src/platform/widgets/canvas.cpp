/*
 * Fits a canvas of at least 1920 by 1080 pixels to the screen, and is listed with Widgets while
 * enabled.
 */
#include "platform/widgets/canvas.h"

#include "platform/graphics/screen.h"
#include "platform/resources/fields.h"
#include "platform/widgets/widgets.h"

namespace {

constexpr Vec2 kReferenceSize{1920, 1080};

}  // namespace

void Canvas::Describe(Fields& fields) { fields("order", m_order); }

Placement Canvas::Place() const {
    const Vec2 fit = Screen::Size() / kReferenceSize;
    // The smaller ratio keeps the whole reference area in view: a 1440 by 1080 screen gives 0.75,
    // so the canvas is 1920 by 1440.
    const float scale = std::min(fit.x, fit.y);
    return {{.m_position = Screen::Size() * 0.5f, .m_scale = Vec2{scale}}, Rect::Around({}, Screen::Size() / scale)};
}

void Canvas::OnEnable() { Widgets::Get().Add(*this); }

void Canvas::OnDisable() { Widgets::Get().Remove(*this); }

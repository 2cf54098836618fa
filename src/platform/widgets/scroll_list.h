#pragma once

#include "platform/widgets/control.h"

class GridLayout;

/// Shows only as much of the `GridLayout` on its object as fits its rectangle, and scrolls it by dragging or the wheel.
class ScrollList final : public Control {
public:
    void Describe(Fields& fields) override;

    /// Scrolls no further than it takes to show an object below it whole.
    void Reveal(const Object& entry);
    void Wheel(float notches);

private:
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnInput() override;

    /// Moves the entries by so many canvas pixels, as far as they go.
    void Shift(Vec2 offset);

    GridLayout* m_grid = nullptr;
    Vec2 m_last_point{};
    Vec2 m_velocity{};
};

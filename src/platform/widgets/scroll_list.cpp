/*
 * Turns drags, flings and wheel notches into the scroll offset that the grid keeps; the list
 * itself stores the finger's last point and a speed. Whatever moves the entries goes through
 * Shift, which holds the offset within the grid's overflow. Dragging builds up the speed and
 * OnInput spends it once the finger has gone, while a press, the wheel or Reveal sets it to zero.
 */
#include "platform/widgets/scroll_list.h"

#include "platform/resources/fields.h"
#include "platform/scene/time.h"
#include "platform/widgets/grid_layout.h"
#include "platform/widgets/placement.h"

namespace {

constexpr float kPixelsPerNotch = 120;
/// How quickly a flung list slows down, per second, and the speed at which it stops.
constexpr float kFriction = 5;
constexpr float kRestingSpeed = 10;
/// The share of one frame's motion in the speed of a fling.
constexpr float kFlingSmoothing = 0.4f;

}  // namespace

void ScrollList::Describe(Fields& fields) {
    Control::Describe(fields);
    m_grid = Owner().Get<GridLayout>();
    if (!m_grid) fields.Fail("a ScrollList needs a GridLayout on its object");
}

void ScrollList::Reveal(const Object& entry) {
    const std::optional<Placement> list = Placement::Of(Owner());
    const std::optional<Placement> place = Placement::Of(entry);
    if (!list || !place) return;

    const Rect wanted = list->ToOwnSpace(place->Bounds());
    m_velocity = {};
    // Adds up what sticks out on either side: in a list from -100 to 100, an entry from -130 to
    // -90 moves by +30, and one that lies inside moves by nothing.
    Shift(glm::max(list->m_rect.min - wanted.min, 0.0f) + glm::min(list->m_rect.max - wanted.max, 0.0f));
}

void ScrollList::Wheel(float notches) {
    m_velocity = {};
    Shift(Vec2{notches, -notches} * kPixelsPerNotch);
}

void ScrollList::OnPress(Vec2 point) {
    m_last_point = point;
    m_velocity = {};
}

void ScrollList::OnDrag(Vec2 point) {
    const Vec2 motion = point - std::exchange(m_last_point, point);
    // From rest, 10 pixels in 0.02 seconds are 500 a second and bring the speed to 200. A finger
    // held still takes 40% off it each frame, so resting before letting go flings little or
    // nothing.
    if (Time::RealDelta() > 0) m_velocity = Lerp(m_velocity, motion / Time::RealDelta(), kFlingSmoothing);
    Shift(motion);
}

void ScrollList::OnInput() {
    if (IsTouched() || Length(m_velocity) < kRestingSpeed) return;
    Shift(m_velocity * Time::RealDelta());
    m_velocity *= std::exp(-kFriction * Time::RealDelta());
}

void ScrollList::Shift(Vec2 offset) {
    const std::optional<Placement> placement = Placement::Of(Owner());
    if (!placement) return;
    const Vec2 overflow = m_grid->Overflow(placement->m_rect);
    // The overflow may have shrunk since the last call: with a scroll of 300 and an overflow of
    // 100, moving back by 50 has to give 50, where starting from 300 would leave it stuck at 100.
    const Vec2 scroll = glm::min(m_grid->Scroll(), overflow) + Vec2{-offset.x, offset.y};
    m_grid->SetScroll(glm::clamp(scroll, Vec2{}, overflow));
}

/*
 * Routes input to the widgets once per Update: fingers first, then the wheel, then OnInput of the
 * live controls. A press that lands on an object creates a grip, which ties the finger to a
 * control and to the list around it until release; Follow turns the grip into drags, a tap, or a
 * handover to the list. Hit testing walks canvases and children from front to back, the reverse of
 * the painting order, so the first hit is what the player sees on top.
 */
#include "platform/widgets/widgets.h"

#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/input/sdl_events.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/opacity_group.h"
#include "platform/widgets/scroll_list.h"

namespace {

/// A finger that strays so many canvas pixels on an entry of a list is scrolling, not tapping.
constexpr float kDragThreshold = 20;

// A live control catches touches unless its own image is switched off. Whether it is interactable
// isn't asked here: one that is not still keeps the touch from what lies behind it, and Seize then
// turns it down.
bool CatchesTouches(const Object& object) {
    const Control* control = object.Get<Control>();
    const Image* image = object.Get<Image>();
    if (control && control->IsLive()) return !image || image->IsLive();
    return image && image->BlocksTouches();
}

Object* Pick(Object& object, const Placement& placement, Vec2 point) {
    const OpacityGroup* group = object.Get<OpacityGroup>();
    if (group && group->Opacity() <= 0) return nullptr;

    const bool inside = placement.Contains(point);
    // Entries scrolled out of a list are clipped from view, so they must not be hit either.
    // Children of other objects are tried even when the point is outside their parent, as they may
    // stick out of it.
    if (!inside && object.Get<ScrollList>()) return nullptr;
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (!IsShownWithParent(**child)) continue;
        if (Object* picked = Pick(**child, placement.OfChild(**child), point)) return picked;
    }
    return inside && CatchesTouches(object) ? &object : nullptr;
}

template <class T>
T* ControlAt(Vec2 point) {
    // The object hit may be a mere label or picture, so the search goes on up through its parents
    // to the control it belongs to.
    const Object* object = Widgets::ObjectAt(point);
    return object ? object->GetInParents<T>() : nullptr;
}

Vec2 InSpaceOf(const Control& control, Vec2 point) {
    return Placement::Of(control.Owner()).value_or(Placement{}).m_pose.ToLocal(point);
}

}  // namespace

Widgets::Widgets() {
    m_overlay = Screen::Overlay().Listen([this](Painter& painter) {
        for (const Canvas* canvas : m_canvases) canvas->Draw(painter);
    });
}

Object* Widgets::ObjectAt(Vec2 point) {
    const std::vector<Canvas*>& canvases = Get().m_canvases;
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const Placement screen = (*canvas)->Place();
        if (!screen.Contains(point)) return nullptr;
        if (Object* picked = Pick((*canvas)->Owner(), screen, point)) return picked;
    }
    return nullptr;
}

InputField* Widgets::FocusedField() { return Get().m_focused_field; }

void Widgets::Update() {
    for (const Finger& finger : Input::Fingers()) {
        // Comes before the search for a grip, so that a new grip is followed in the same frame.
        if (finger.m_pressed) Press(finger);

        const auto grip = std::ranges::find(m_grips, finger.m_id, &Grip::m_finger);
        if (grip == m_grips.end()) {
            // Without a grip the mouse button belongs to the game. A press on any object that
            // catches touches makes a grip, even with no control there, and so never gets here.
            if (finger.m_id == kMouseFinger) Input::SetKey(Key::MouseLeft, finger.m_held);
            continue;
        }
        Follow(*grip, finger);
        if (finger.m_released) m_grips.erase(grip);
    }

    if (Input::Wheel() != 0) {
        if (ScrollList* list = ControlAt<ScrollList>(Input::MousePosition())) list->Wheel(Input::Wheel());
    }

    m_round = m_controls;
    for (Control* control : m_round) {
        if (control->IsLive()) control->OnInput();
    }
}

void Widgets::Add(Canvas& canvas) {
    // Keeps the canvases sorted by order, with a newcomer behind its equals in the vector and so
    // in front on the screen: a canvas of order 1 added to 0, 1, 2 goes between 1 and 2.
    m_canvases.insert(std::ranges::upper_bound(m_canvases, canvas.Order(), {}, &Canvas::Order), &canvas);
}

void Widgets::Remove(Canvas& canvas) { std::erase(m_canvases, &canvas); }

void Widgets::Add(Control& control) { m_controls.push_back(&control); }

void Widgets::Remove(Control& control) { std::erase(m_controls, &control); }

void Widgets::SetFocusedField(InputField* field) {
    m_focused_field = field;
    SetTextEntry(field != nullptr);
}

void Widgets::Press(const Finger& finger) {
    const Object* object = ObjectAt(finger.m_position);
    Control* control = object ? object->GetInParents<Control>() : nullptr;
    // Done before the return below, so that a press on empty space ends the typing too.
    if (InputField* field = m_focused_field; field && field != control) field->EndEditing();
    if (!object) return;

    // A control is worked by one finger: one that was interrupted has let go of the last.
    const bool seized = Seize(control, finger.m_position);
    for (Grip& grip : m_grips) {
        if (seized && grip.m_control == control) grip.m_control = nullptr;
    }
    // Added after the loop above, which would otherwise empty this grip as well. It is kept even
    // without a control, since its list may still take over the finger.
    m_grips.push_back({finger.m_id, finger.m_position, seized ? control : nullptr, object->GetInParents<ScrollList>()});
}

void Widgets::Follow(Grip& grip, const Finger& finger) {
    ScrollList* list = grip.m_list;
    if (list && Distance(InSpaceOf(*list, grip.m_start), InSpaceOf(*list, finger.m_position)) > kDragThreshold) {
        // Cleared first, so the list gets one chance per press. If the press went to the list
        // itself, Seize fails because the list is already touched, and the grip simply goes on
        // dragging it.
        grip.m_list = nullptr;
        // Passing the start of the touch makes the first drag cover the whole way since then, so
        // the entries catch up with the finger.
        if (Seize(list, grip.m_start)) {
            if (grip.m_control) grip.m_control->Interrupt();
            grip.m_control = list;
        }
    }

    Control* control = grip.m_control;
    if (!control || !control->m_touched) return;
    if (finger.m_held) return control->OnDrag(InSpaceOf(*control, finger.m_position));
    control->m_touched = false;
    // A tap counts only if the finger is lifted over the control that it pressed; sliding off
    // first calls it off.
    if (!finger.m_cancelled && ControlAt<Control>(finger.m_position) == control) control->OnTap();
}

bool Widgets::Seize(Control* control, Vec2 point) {
    if (!control || !control->IsLive() || !control->IsInteractable() || control->m_touched) return false;
    control->m_touched = true;
    control->OnPress(InSpaceOf(*control, point));
    return true;
}

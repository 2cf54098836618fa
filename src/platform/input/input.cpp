/*
 * Queues input events and turns them into one state per frame. `BeginFrame` clears what lasts a
 * single frame, then applies events in order until an `Apply` returns false; that event and those
 * behind it wait for the next frame. So a press and release posted together are seen in two
 * successive frames.
 */
#include "platform/input/input.h"

#include <algorithm>

void Input::Post(const InputEvent& event) { Get().m_queue.push_back(event); }

void Input::BeginFrame() {
    // Lifted fingers are dropped only now, so that the last frame could still see their release.
    std::erase_if(m_fingers, [](const Finger& finger) { return finger.m_released; });
    for (Finger& finger : m_fingers) finger.m_pressed = false;
    m_changed_keys.reset();
    m_mouse_moved = false;
    m_wheel = 0;
    m_typed.clear();

    auto next = m_queue.begin();
    while (next != m_queue.end() && std::visit([this](const auto& event) { return Apply(event); }, *next)) ++next;
    m_queue.erase(m_queue.begin(), next);
}

bool Input::Apply(const FingerEvent& event) {
    using enum FingerEvent::Phase;
    const auto finger = std::ranges::find(m_fingers, event.m_finger, &Finger::m_id);
    if (finger == m_fingers.end()) {
        if (event.m_phase == Down) {
            m_fingers.push_back(
                {.m_id = event.m_finger, .m_position = event.m_position, .m_pressed = true, .m_held = true});
        }
    } else if (finger->m_pressed || finger->m_released) {
        // The frame must see where the finger landed or lifted, not where it went next.
        return false;
    } else {
        finger->m_position = event.m_position;
        finger->m_released = event.m_phase == Up;
        finger->m_held = !finger->m_released;
    }

    if (event.m_finger == kMouseFinger) {
        m_mouse_moved |= event.m_position != m_mouse_position;
        m_mouse_position = event.m_position;
    }
    return true;
}

bool Input::Apply(const WheelEvent& event) {
    m_wheel += event.m_notches;
    return true;
}

bool Input::Apply(const KeyEvent& event) {
    // An event that repeats the key's state is used up without counting as its one change per
    // frame.
    if (KeyHeld(event.m_key) == event.m_down) return true;
    const std::size_t index = Index(event.m_key);
    if (m_changed_keys[index]) return false;
    m_keys[index] = event.m_down;
    m_changed_keys[index] = true;
    return true;
}

bool Input::Apply(const TextEvent& event) {
    m_typed += event.m_text;
    return true;
}

bool Input::Apply(const FocusLostEvent&) {
    if (std::ranges::any_of(m_fingers, &Finger::m_pressed)) return false;
    for (Finger& finger : m_fingers) {
        // Only a finger still held is cancelled; one that was lifted in this frame keeps its
        // ordinary release.
        finger.m_cancelled = finger.m_held;
        finger.m_held = false;
        finger.m_released = true;
    }
    m_keys.reset();
    return true;
}

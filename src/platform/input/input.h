#pragma once

#include <bitset>
#include <span>
#include <string>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/sole.h"

/// A finger on the screen, from the frame in which it goes down to the one in which it lifts.
struct Finger {
    FingerId m_id = 0;
    Vec2 m_position{};  ///< in pixels from the bottom left
    bool m_pressed = false;
    bool m_held = false;
    bool m_released = false;
    bool m_cancelled = false;  ///< released by the window losing focus, not by the player
};

/// What the player is doing in this frame: fingers, mouse, keys and typing.
class Input : public Sole<Input> {
public:
    /// Takes effect in the next frame.
    static void Post(const InputEvent& event);
    /// A finger or key changes once a frame at most; what comes after that waits, so that no quick tap is lost.
    void BeginFrame();

    static std::span<const Finger> Fingers() { return Get().m_fingers; }
    /// The finger that has been down longest; with none down, it is neither pressed, held nor released.
    static Finger Pointer() { return Get().m_fingers.empty() ? Finger{} : Get().m_fingers.front(); }

    static Vec2 MousePosition() { return Get().m_mouse_position; }
    static bool MouseMoved() { return Get().m_mouse_moved; }
    static float Wheel() { return Get().m_wheel; }

    static bool KeyHeld(Key key) { return Get().m_keys[Index(key)]; }
    static bool KeyPressed(Key key) { return KeyHeld(key) && Get().m_changed_keys[Index(key)]; }
    static bool BackPressed() { return KeyPressed(Key::Escape); }
    /// Hides this frame's press of a key from whoever asks later.
    static void Swallow(Key key) { Get().m_changed_keys.reset(Index(key)); }
    /// Takes effect at once, for the key that the widgets make of a click that they have no use for.
    static void SetKey(Key key, bool down) { Get().Apply(KeyEvent{key, down}); }

    static const std::string& Typed() { return Get().m_typed; }

private:
    static constexpr std::size_t kKeyCount = 256;
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    /// False when the event has to wait for the next frame.
    bool Apply(const FingerEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const FocusLostEvent& event);

    std::vector<InputEvent> m_queue;
    std::vector<Finger> m_fingers;
    Vec2 m_mouse_position{};
    bool m_mouse_moved = false;
    float m_wheel = 0;
    std::bitset<kKeyCount> m_keys;
    std::bitset<kKeyCount> m_changed_keys;
    std::string m_typed;
};

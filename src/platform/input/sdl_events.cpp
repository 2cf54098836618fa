/*
 * Turns SDL's events into the game's own and queues them with `Input::Post`. `PumpWindowEvents`
 * drains SDL's queue and `Post` picks a translator for each event: touches and the left mouse
 * button both end in `PostFinger`, while the other buttons and the keyboard become key events. The
 * keyboard and `FindKey` share `KeyOf`, so a key has the same number whether it is pressed or
 * named.
 */
#include "platform/input/sdl_events.h"

#include <SDL.h>

#include <limits>

#include "platform/input/input.h"

namespace {

using Phase = FingerEvent::Phase;

std::optional<Key> KeyOf(SDL_Scancode code) {
    // This has to come first: the code of Android's back button is above 255, so the next line
    // would drop it.
    if (code == SDL_SCANCODE_AC_BACK) return Key::Escape;
    // Codes below A (4) include SDL's 0 for an unknown key and the numbers that `Key` gives to the
    // mouse buttons.
    if (code < SDL_SCANCODE_A || code > std::numeric_limits<std::uint8_t>::max()) return std::nullopt;
    return static_cast<Key>(code);
}

/// From fractions of the window, measured from its top left.
void PostFinger(FingerId finger, Phase phase, Vec2 fraction, Vec2 screen_size) {
    Input::Post(FingerEvent{finger, phase, Vec2{fraction.x, 1 - fraction.y} * screen_size});
}

void PostTouch(const SDL_TouchFingerEvent& touch, Phase phase, Vec2 screen_size) {
    // Other devices, such as trackpads, don't report places in the window.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    PostFinger(touch.fingerId, phase, {touch.x, touch.y}, screen_size);
}

void PostMouse(const auto& mouse, Phase phase, Vec2 screen_size) {
    SDL_Window* window = SDL_GetWindowFromID(mouse.windowID);
    // SDL can report a touch as a mouse event too, which would put a second finger on the screen.
    if (!window || mouse.which == SDL_TOUCH_MOUSEID) return;
    glm::ivec2 window_size;
    SDL_GetWindowSize(window, &window_size.x, &window_size.y);
    // The mouse is measured in the window's units, which needn't be pixels: x 200 in a window 800
    // wide is a quarter, so 400 on a screen of 1600.
    PostFinger(kMouseFinger, phase, Vec2(mouse.x, mouse.y) / Vec2(window_size), screen_size);
}

void PostMouseButton(const SDL_MouseButtonEvent& mouse, Vec2 screen_size) {
    const bool down = mouse.state == SDL_PRESSED;
    if (mouse.button == SDL_BUTTON_LEFT) PostMouse(mouse, down ? Phase::Down : Phase::Up, screen_size);
    if (mouse.button == SDL_BUTTON_MIDDLE) Input::Post(KeyEvent{Key::MouseMiddle, down});
    if (mouse.button == SDL_BUTTON_RIGHT) Input::Post(KeyEvent{Key::MouseRight, down});
}

void PostKey(const SDL_KeyboardEvent& keyboard) {
    const std::optional<Key> key = KeyOf(keyboard.keysym.scancode);
    if (!key) return;
    const bool down = keyboard.state == SDL_PRESSED;
    // Repeats count here, so that holding Backspace goes on rubbing out, while the key event below
    // is left to real changes.
    if (down && key == Key::Backspace) Input::Post(TextEvent{"\b"});
    if (!keyboard.repeat) Input::Post(KeyEvent{*key, down});
}

void Post(const SDL_Event& event, Vec2 screen_size) {
    switch (event.type) {
        case SDL_FINGERDOWN: return PostTouch(event.tfinger, Phase::Down, screen_size);
        case SDL_FINGERMOTION: return PostTouch(event.tfinger, Phase::Move, screen_size);
        case SDL_FINGERUP: return PostTouch(event.tfinger, Phase::Up, screen_size);
        case SDL_MOUSEMOTION: return PostMouse(event.motion, Phase::Move, screen_size);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return PostMouseButton(event.button, screen_size);
        case SDL_MOUSEWHEEL: return Input::Post(WheelEvent{event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PostKey(event.key);
        case SDL_TEXTINPUT: return Input::Post(TextEvent{event.text.text});
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Post(FocusLostEvent{});
            return;
        default: return;
    }
}

}  // namespace

bool PumpWindowEvents(Vec2 screen_size) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        Post(event, screen_size);
    }
    return true;
}

void SetTextEntry(bool on) {
    // Without SDL's video there is no text input to switch.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || on == static_cast<bool>(SDL_IsTextInputActive())) return;
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::optional<Key> FindKey(std::string_view name) {
    if (name == "Mouse Left") return Key::MouseLeft;
    if (name == "Mouse Middle") return Key::MouseMiddle;
    if (name == "Mouse Right") return Key::MouseRight;
    // SDL's own name for this key is "Return".
    if (name == "Enter") return Key::Enter;
    // SDL answers an unknown name with code 0, which `KeyOf` turns into no key.
    return KeyOf(SDL_GetScancodeFromName(std::string(name).c_str()));
}

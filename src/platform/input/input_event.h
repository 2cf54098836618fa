#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/input/key.h"
#include "platform/math.h"

using FingerId = std::int64_t;
/// The mouse is a finger for as long as its left button is down.
inline constexpr FingerId kMouseFinger = -1;

/// Positions are in pixels from the bottom left of the screen.
struct FingerEvent {
    enum class Phase { Down, Move, Up };

    FingerId m_finger;
    Phase m_phase;
    Vec2 m_position;
};

struct WheelEvent {
    float m_notches;  ///< positive away from the player
};

struct KeyEvent {
    Key m_key;
    bool m_down;
};

/// UTF-8, in which '\b' rubs out the letter before it.
struct TextEvent {
    std::string m_text;
};

struct FocusLostEvent {};

/// Something the player did, whether it comes from a window, a script or a test.
using InputEvent = std::variant<FingerEvent, WheelEvent, KeyEvent, TextEvent, FocusLostEvent>;

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct Source;

/// A key by its place on the keyboard (the USB usage number), so that WASD is the same four keys in every layout.
enum class Key : std::uint8_t {
    MouseLeft = 1,  ///< held only by a click that lands on no widget
    MouseMiddle = 2,
    MouseRight = 3,
    Enter = 40,
    Escape = 41,
    Backspace = 42,
    KeypadEnter = 88,
};

/// Knows the names on a US keyboard ("W", "Space", "Right Shift", "Keypad 0"), "Enter", and "Mouse Left" and its kin.
std::optional<Key> FindKey(std::string_view name);

void Read(const Source& source, Key& key);

#pragma once

#include <vector>

#include "platform/input/key.h"

/// The keys that stand for one thing on the screen.
class KeyBinding {
public:
    bool IsHeld() const;
    bool IsPressed() const;
    /// Keeps this frame's press from working anything else, such as the panel that it has just opened.
    void Swallow() const;

    /// One name, or a list of them.
    friend void Read(const Source& source, KeyBinding& binding);

private:
    std::vector<Key> m_keys;
};

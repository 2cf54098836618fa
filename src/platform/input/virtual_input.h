#pragma once

#include <string_view>
#include <vector>

#include "platform/sole.h"
#include "platform/string_map.h"

/// The named axes and buttons that on-screen controls work and the game reads. An axis is held while its stick is.
class VirtualInput : public Sole<VirtualInput> {
public:
    /// Tells apart the controls that work one name, which is held until the last of them lets go.
    using Holder = const void*;

    /// From -1 to 1, and 0 unless held.
    static float Axis(std::string_view name);
    /// True for at least one frame of every press, however short.
    static bool Held(std::string_view name);
    static bool Pressed(std::string_view name);
    static bool Released(std::string_view name);

    static void Press(std::string_view name, Holder holder = nullptr) { SetAxis(name, 1, holder); }
    /// Holds the axis, even at 0.
    static void SetAxis(std::string_view name, float value, Holder holder = nullptr);
    static void Release(std::string_view name, Holder holder = nullptr);
    static void SetHeld(std::string_view name, bool held, Holder holder = nullptr) {
        held ? Press(name, holder) : Release(name, holder);
    }

    /// Makes the presses and releases since the last call those of the new frame, so that every reader sees each once.
    void BeginFrame();

private:
    struct Edges {
        bool m_pressed = false;
        bool m_released = false;
    };

    struct State {
        float m_value = 0;
        std::vector<Holder> m_holders;
        Edges m_this_frame;
        Edges m_coming;
    };

    static const State& Find(std::string_view name);

    StringMap<State> m_states;
};

/*
 * Keeps a value and a list of holders for each name. Values and holders change at once, but
 * presses and releases gather in `m_coming` until `BeginFrame` moves them to `m_this_frame`, so
 * they read the same all through a frame.
 */
#include "platform/input/virtual_input.h"

#include <algorithm>
#include <utility>

float VirtualInput::Axis(std::string_view name) { return Held(name) ? Find(name).m_value : 0; }

bool VirtualInput::Held(std::string_view name) {
    const State& state = Find(name);
    // A control pressed and let go between two frames has no holder left by now, but its press
    // still counts.
    return !state.m_holders.empty() || state.m_this_frame.m_pressed;
}

bool VirtualInput::Pressed(std::string_view name) { return Find(name).m_this_frame.m_pressed; }

bool VirtualInput::Released(std::string_view name) { return Find(name).m_this_frame.m_released; }

void VirtualInput::SetAxis(std::string_view name, float value, Holder holder) {
    auto& states = Get().m_states;
    auto found = states.find(name);
    if (found == states.end()) found = states.emplace(name, State{}).first;

    State& state = found->second;
    state.m_value = std::clamp(value, -1.0f, 1.0f);
    // Only the first holder makes a press. It also wipes a waiting release, so letting go and
    // pressing again between two frames reads as a press alone.
    if (state.m_holders.empty()) state.m_coming = {.m_pressed = true, .m_released = false};
    if (std::ranges::count(state.m_holders, holder) == 0) state.m_holders.push_back(holder);
}

void VirtualInput::Release(std::string_view name, Holder holder) {
    auto& states = Get().m_states;
    const auto found = states.find(name);
    if (found == states.end()) return;

    State& state = found->second;
    if (std::erase(state.m_holders, holder) > 0 && state.m_holders.empty()) state.m_coming.m_released = true;
}

void VirtualInput::BeginFrame() {
    for (auto& [name, state] : m_states) state.m_this_frame = std::exchange(state.m_coming, {});
}

const VirtualInput::State& VirtualInput::Find(std::string_view name) {
    static const State kUntouched;
    auto& states = Get().m_states;
    const auto found = states.find(name);
    return found == states.end() ? kUntouched : found->second;
}

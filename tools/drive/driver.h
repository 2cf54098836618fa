#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/graphics/window.h"
#include "platform/input/key.h"

class Engine;

struct DriverOptions {
    /// Unless it is offscreen, the window opens at once, shows every frame and takes the player's input.
    WindowOptions m_window{.m_offscreen = true};
    bool m_realtime = false;
};

/// Plays the real game in the player's place, at 60 frames a second of game time. What it can't do throws
/// `ScriptError`. Paths are those of paths.h.
class Driver {
public:
    static constexpr double kFrame = 1.0 / 60;

    explicit Driver(Engine& engine, const DriverOptions& options = {});

    void Frame();
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when the seconds run out first.
    [[nodiscard]] bool Until(double seconds, const std::function<bool()>& condition);
    /// Loads a scene and runs its first frame.
    void LoadScene(std::string_view name);

    /// Puts a finger on a widget's middle for a frame, whatever lies on top, having scrolled it into view if need be.
    void Tap(std::string_view path);
    /// Replaces the text of the focused field and ends the editing.
    void Type(std::string_view text);
    /// Holds a key down for a frame.
    void Strike(Key key);

    Screenshot Capture();

    /// Runs after every frame from now on, whoever asked for the frame; an empty one stops it.
    void AfterEachFrame(std::function<void()> look) { m_after_frame = std::move(look); }

private:
    Engine& m_engine;
    DriverOptions m_options;
    std::optional<Window> m_window;
    std::chrono::steady_clock::time_point m_next_frame;
    std::function<void()> m_after_frame;
};

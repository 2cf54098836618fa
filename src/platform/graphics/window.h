#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"

class Picture;
struct DrawTimes;
class FrameRecord;

struct WindowOptions {
    std::string m_title;
    glm::ivec2 m_size{1280, 720};
    bool m_fullscreen = false;
    /// Draws without a display, for screenshots and tests.
    bool m_offscreen = false;
};

/// What was drawn: opaque RGBA, top row first.
struct Screenshot {
    glm::ivec2 m_size{};
    std::vector<std::array<std::uint8_t, 4>> m_pixels;

    /// Throws `std::runtime_error` when the file can't be written.
    void SavePng(const std::string& path) const;
};

/// Shows the running engine's scene. Nothing else touches the video driver, so a run without one needs no display.
class Window {
public:
    /// Throws `std::runtime_error`, with words for the player, when there is no display or no OpenGL.
    explicit Window(const WindowOptions& options);
    ~Window();

    void SetIcon(const Picture& picture);

    /// Tells `Screen` the window's size. Call it before a frame, so that the frame is laid out for it.
    void Measure();
    void Draw();
    /// Shows what was drawn, and waits for the display's next refresh, or sleeps for as long where it can't.
    void Present();

    /// Draws, and reads the picture back.
    Screenshot Capture();
    /// Whether the last `Draw` found the picture on show unchanged, and so handed nothing over.
    bool IsRepeat() const;
    /// How many batches the last frame took.
    int DrawCalls() const;
    /// Where the last `Draw` spent its time.
    const DrawTimes& Times() const;
    /// What the picture on show was drawn with.
    const FrameRecord& Shown() const;

private:
    struct Device;

    std::unique_ptr<Device> m_device;
    std::chrono::steady_clock::time_point m_next_frame;
};

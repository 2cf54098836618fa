/*
 * Opens a window through SDL, draws the scene into it with a `Renderer`, and shows the result or
 * reads it back. `Device` holds all that SDL and the renderer need, and `Window` forwards to it. A
 * frame runs through `Draw`, which measures the output first, and then `Present`, which paces the
 * loop. An event watch on the window tells the renderer when it may not keep the old picture.
 */
#include "platform/graphics/window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>
#include <stb/stb_image_write.h>

#include <stdexcept>
#include <thread>

#include "platform/graphics/picture.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/screen.h"

namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kUsualRefreshRate = 60;
constexpr glm::ivec2 kSmallestSize{320, 180};

/// A frame's sleep ends a little early, so that it never makes a working vsync miss its refresh.
constexpr double kSleepFraction = 0.99;

/// A software driver keeps textures in our memory, and the atlas makes and frees pages of megabytes. Blocks this large
/// go straight to the system and back: otherwise the allocator soon keeps freed ones for reuse, and the memory that
/// the game holds creeps up with every page it has made.
constexpr int kLargestKeptBlock = 1 << 20;

template <class T>
T* OrThrow(T* made, std::string_view what) {
    if (!made) throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
    return made;
}

/// SDL's video, for as long as it lives.
class Video {
public:
    explicit Video(bool offscreen) {
        // Setting the threshold by hand also stops glibc from raising it by itself when a large
        // mapped block is freed.
        mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
        // The driver is chosen when video starts, so this must come before the init. Override
        // priority beats a driver named in the environment.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(fmt::format("there is no display to open a window on: {}", SDL_GetError()));
        }

        // Without a display SDL falls back to a driver that shows nothing, and does not say so.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!offscreen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
            // The destructor doesn't run when the constructor throws, so video is shut down by
            // hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("there is no display to open a window on");
        }
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const WindowOptions& options) {
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.m_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = OrThrow(SDL_CreateWindow(options.m_title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                  SDL_WINDOWPOS_CENTERED, options.m_size.x, options.m_size.y, flags),
                                 "open a window");
    if (!options.m_offscreen) SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    return window;
}

SDL_Renderer* StartDrawing(SDL_Window* window) {
    constexpr Uint32 kFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC;
    return OrThrow(SDL_CreateRenderer(window, -1, kFlags), "start OpenGL");
}

}  // namespace

// The order of the members matters: each is built from the ones above it, and destruction runs in
// reverse, so the renderer's textures go before the driver, the driver before its window, and
// SDL's video last.
struct Window::Device {
    explicit Device(const WindowOptions& options)
        : m_video(options.m_offscreen),
          m_window(OpenWindow(options), SDL_DestroyWindow),
          m_driver(StartDrawing(m_window.get()), SDL_DestroyRenderer),
          m_renderer(m_driver.get()) {
        // Comes last, when `m_renderer` exists. The watch keeps this object's address, which is
        // why copying is deleted and the destructor removes the watch before the members go.
        SDL_AddEventWatch(WatchWindow, this);
    }
    Device(const Device&) = delete;
    ~Device() { SDL_DelEventWatch(WatchWindow, this); }

    /// A window that was covered, resized or brought back may have lost the picture that a still frame would keep.
    static int WatchWindow(void* device, SDL_Event* event) {
        if (event->type != SDL_WINDOWEVENT) return 0;
        switch (event->window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            // SDL may run a watch on whichever thread posts the event, so `MustDraw` only sets an
            // atomic flag.
            case SDL_WINDOWEVENT_SIZE_CHANGED: static_cast<Device*>(device)->m_renderer.MustDraw(); break;
            default: break;
        }
        return 0;
    }

    Video m_video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_window;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> m_driver;
    Renderer m_renderer;
};

void Screenshot::SavePng(const std::string& path) const {
    if (stbi_write_png(path.c_str(), m_size.x, m_size.y, kBytesPerPixel, m_pixels.data(), 0) == 0) {
        throw std::runtime_error("cannot write " + path);
    }
}

Window::Window(const WindowOptions& options) : m_device(std::make_unique<Device>(options)) {}

Window::~Window() = default;

void Window::SetIcon(const Picture& picture) {
    std::vector<std::uint32_t> pixels = picture.ReadPixels();
    const glm::ivec2 size = picture.PixelSize();
    // The surface borrows `pixels` without copying, so the vector must outlive it. SDL keeps its
    // own converted copy as the window's icon, so both can go afterwards.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 0, size.x * kBytesPerPixel,
                                                           SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_device->m_window.get(), icon);
    SDL_FreeSurface(icon);
}

void Window::Measure() {
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(m_device->m_driver.get(), &size.x, &size.y);
    Screen::SetSize(size);
}

void Window::Draw() {
    Measure();
    m_device->m_renderer.Draw();
}

void Window::Present() {
    // A swap without a new drawing could show an undefined back buffer, so a repeat leaves the
    // window as it is.
    if (!m_device->m_renderer.IsRepeat()) SDL_RenderPresent(m_device->m_driver.get());

    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_device->m_window.get()), &mode);
    // A rate that is unknown (0) or below 60 counts as 60, which gives a step of 16.5 ms; 144
    // gives 6.875 ms.
    const std::chrono::duration<double> frame{kSleepFraction / std::max(mode.refresh_rate, kUsualRefreshRate)};
    // Counting from the last deadline keeps small sleep errors from adding up. After a slow frame
    // the present time takes over, so that no backlog of frames is rushed through. If vsync has
    // already waited past the deadline, the sleep ends at once.
    m_next_frame = std::max(m_next_frame + std::chrono::duration_cast<std::chrono::nanoseconds>(frame),
                            std::chrono::steady_clock::now());
    std::this_thread::sleep_until(m_next_frame);
}

Screenshot Window::Capture() {
    // A repeat would draw nothing, and the back buffer needn't hold the shown picture after a
    // swap, so the read needs a forced draw.
    m_device->m_renderer.MustDraw();
    Draw();
    Screenshot shot{Screen::Size(), {}};
    shot.m_pixels.resize(static_cast<std::size_t>(shot.m_size.x) * shot.m_size.y);
    if (SDL_RenderReadPixels(m_device->m_driver.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.m_pixels.data(),
                             shot.m_size.x * kBytesPerPixel) != 0) {
        throw std::runtime_error(fmt::format("cannot read the picture back: {}", SDL_GetError()));
    }
    // Blending leaves its own alpha in the target, which would make parts of the saved picture
    // see-through.
    for (auto& pixel : shot.m_pixels) pixel.back() = SDL_ALPHA_OPAQUE;
    return shot;
}

bool Window::IsRepeat() const { return m_device->m_renderer.IsRepeat(); }

int Window::DrawCalls() const { return m_device->m_renderer.DrawCalls(); }

const DrawTimes& Window::Times() const { return m_device->m_renderer.Times(); }

const FrameRecord& Window::Shown() const { return m_device->m_renderer.Shown(); }

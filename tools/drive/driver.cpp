/*
 * Runs the game in fixed steps and stands in for the player's hands. Waiting, loading, tapping and
 * typing come down to `Frame`, which steps the engine, calls the look set by `AfterEachFrame`,
 * then shows the window and keeps the pace where the options ask for it. Input is posted ahead of
 * a frame, so a press and its release each get a frame of their own.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include <thread>

#include "drive/paths.h"
#include "drive/script_error.h"
#include "platform/engine.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/input/sdl_events.h"
#include "platform/resources/catalogue.h"
#include "platform/scene/world.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/placement.h"
#include "platform/widgets/scroll_list.h"
#include "platform/widgets/widgets.h"

namespace {

/// Neither the mouse nor any finger that a test holds down meanwhile.
constexpr FingerId kTappingFinger = -2;

}  // namespace

Driver::Driver(Engine& engine, const DriverOptions& options) : m_engine(engine), m_options(options) {
    Screen::SetSize(options.m_window.m_size);
    if (!options.m_window.m_offscreen) m_window.emplace(options.m_window);
}

void Driver::Frame() {
    // Even an offscreen window takes over the signals that ask a program to end.
    if (m_window && !PumpWindowEvents(Screen::Size())) throw ScriptError("the game was closed");
    m_engine.Frame(kFrame);
    if (m_after_frame) m_after_frame();

    if (!m_options.m_window.m_offscreen) {
        m_window->Draw();
        m_window->Present();
    }
    if (m_options.m_realtime) {
        constexpr auto kPause =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(kFrame));
        // A frame that overran its time sets the schedule anew from now, so the next ones don't
        // rush to catch up.
        m_next_frame = std::max(m_next_frame + kPause, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(m_next_frame);
    }
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: 0.5 s gives 30, and less than half a frame gives none.
    for (long left = std::lround(seconds / kFrame); left > 0; --left) Frame();
}

bool Driver::Until(double seconds, const std::function<bool()>& condition) {
    // Asked before each frame and once more at the end, so zero seconds still test it, and a
    // condition that holds is asked twice in a row.
    for (long left = std::lround(seconds / kFrame); left > 0 && !condition(); --left) Frame();
    return condition();
}

void Driver::LoadScene(std::string_view name) {
    // Asked for first, because the load itself waits for the end of the next frame.
    if (!Catalogue::Document(fmt::format("Scenes/{}", name))) {
        throw ScriptError(fmt::format("there is no scene \"{}\"", name));
    }
    World::LoadScene(name);
    Frame();  // at whose end it loads
    Frame();
}

void Driver::Tap(std::string_view path) {
    const Object& widget = ObjectAt(path);
    // Scrolling moves the widget, so its placement is taken afterwards.
    if (ScrollList* list = widget.GetInParents<ScrollList>()) list->Reveal(widget);
    const std::optional<Placement> placement = Placement::Of(widget);
    if (!placement) throw ScriptError(fmt::format("\"{}\" is on no canvas", path));

    for (const auto phase : {FingerEvent::Phase::Down, FingerEvent::Phase::Up}) {
        Input::Post(FingerEvent{kTappingFinger, phase, placement->Middle()});
        Frame();
    }
}

void Driver::Type(std::string_view text) {
    InputField* field = Widgets::FocusedField();
    if (!field) throw ScriptError("no field has the focus");
    field->SetText("");
    Input::Post(TextEvent{std::string(text)});
    Strike(Key::Enter);
}

void Driver::Strike(Key key) {
    for (const bool down : {true, false}) {
        Input::Post(KeyEvent{key, down});
        Frame();
    }
}

Screenshot Driver::Capture() {
    if (!m_window) m_window.emplace(m_options.m_window);
    return m_window->Capture();
}

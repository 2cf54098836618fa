/*
 * Turns the command line into options, then runs the game inside Play until PumpWindowEvents
 * returns false. Play sets things up in order: window, engine, first scene, then a loop that
 * advances the engine by the time elapsed, draws and presents. A std::runtime_error that escapes
 * from any of this ends up in main, which prints it and exits with a failure status.
 */
#include <fmt/core.h>

#include <chrono>

#include "app/components.h"
#include "app/options.h"
#include "platform/engine.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/screen.h"
#include "platform/input/sdl_events.h"
#include "platform/scene/world.h"
#include "platform/services/device.h"

namespace {

void Play(const Options& options) {
    // The window comes first: without a display, the player's files are left alone.
    Window window(options.m_window);
    SetTextEntry(false);
    Device::AllowLinks();

    const Registry registry = GameRegistry();
    const std::string data_folder = options.m_data_folder.empty() ? Device::DefaultDataFolder() : options.m_data_folder;
    const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    Engine engine(registry, {.m_data_folder = data_folder, .m_seed = seed, .m_audio = AudioOutput::Speakers});
    if (const Picture* icon = Picture::Find("ui/app/icon")) window.SetIcon(*icon);
    World::LoadScene(FirstScene());

    window.Measure();
    // Taken after the scene has loaded, so that the loading time does not count towards the first
    // frame. The steady clock ignores changes to the system time.
    auto last = std::chrono::steady_clock::now();
    while (PumpWindowEvents(Screen::Size())) {
        const auto now = std::chrono::steady_clock::now();
        // The exchange hands back the previous frame's time and stores this one in a single step.
        // Frames 16 ms apart pass 0.016.
        engine.Frame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        window.Draw();
        window.Present();
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // Tests whether there is a status, not its value: a status of 0, as after the help text, also
    // ends the program here.
    if (const std::optional<int> status = options.Parse(argc, argv)) return *status;
    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "graveshift: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

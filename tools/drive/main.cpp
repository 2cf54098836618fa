/*
 * Reads the command line, builds the engine with the game's components and two more of the tool's
 * own, and hands the script to `RunScript`. A standard exception on the way ends as a message on
 * the error stream and a failing exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/components.h"
#include "app/options.h"
#include "drive/driver.h"
#include "drive/net_probe.h"
#include "drive/playground.h"
#include "drive/script.h"
#include "platform/engine.h"
#include "platform/files.h"

int main(int argc, char** argv) {
    try {
        Options options;
        EngineOptions engine_options{.m_extra_asset_folders = {ProgramFolder() + "/test_assets"}};
        bool realtime = false;
        bool window = false;
        std::string path;

        CLI::App app("Plays Graveshift by a script. Without --data-dir, nothing is saved.", "drive");
        options.AddTo(app);
        app.add_option("--seed", engine_options.m_seed, "The seed of the random numbers")->type_name("N");
        app.add_flag("--realtime", realtime, "Run no faster than the clock");
        app.add_flag("--window", window, "Show the game in a window, with its sound and its input");
        app.add_option("SCRIPT", path, "The script; - reads standard input")->required();
        try {
            app.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            // Asking for help also arrives here as an error, but with exit code 0; the library's
            // other codes all become `EXIT_FAILURE`.
            return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        options.m_window.m_offscreen = !window;
        engine_options.m_data_folder = options.m_data_folder;
        if (window) engine_options.m_audio = AudioOutput::Speakers;

        std::ifstream file;
        if (path != "-") file.open(path);
        // An unopened stream is still good, so "-" passes, and `is_open` below then picks standard
        // input. A folder is refused by name because some systems let a stream open one.
        if (!file || std::filesystem::is_directory(path)) throw std::runtime_error("cannot read " + path);

        Registry registry = GameRegistry();
        registry.Add<Playground>();
        registry.Add<Probe>();
        Engine engine(registry, engine_options);
        Driver driver(engine, {options.m_window, realtime});
        RunScript(driver, file.is_open() ? file : std::cin, std::cout, FirstScene);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

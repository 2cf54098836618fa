#pragma once

#include <optional>
#include <string>

#include "platform/graphics/window.h"

namespace CLI {
class App;
}

/// What the game and `drive` are both told on the command line.
struct Options {
    std::string m_data_folder;
    WindowOptions m_window{.m_title = "Graveshift"};

    /// Lists `--data-dir` and `--size`.
    void AddTo(CLI::App& app);

    /// Reads the game's command line. When there is nothing more to do (help, the version or a mistake has been
    /// printed) it returns the exit status.
    std::optional<int> Parse(int argc, const char* const* argv);
};

/// The scene that the game starts in.
std::string FirstScene();

/*
 * Declares and reads the command line with CLI11, and looks up the starting scene in the config.
 * AddTo registers the shared options, and Parse adds the game's own before parsing. ParseSize runs
 * as a callback within that parse, so its ValidationError reaches the same handler as any other
 * mistake on the command line.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <sstream>

#include "platform/resources/config.h"

namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size{};
    char cross = 0;
    std::istringstream stream(text);
    // Reading the last number runs into the end of the text only if nothing follows it. So
    // "1280x720" passes, while "1280x720p" stops at the p and is refused.
    const bool is_read = stream >> size.x >> cross >> size.y && cross == 'x' && stream.eof();
    // Clamping changes a size that has a side out of range, so a difference means a bad size:
    // 100x720 becomes 120x720 and is refused.
    if (!is_read || size != glm::clamp(size, kShortestSide, kLongestSide)) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, such as 1280x720, each from {} to {}", kShortestSide, kLongestSide));
    }
    return size;
}

}  // namespace

void Options::AddTo(CLI::App& app) {
    app.add_option("--data-dir", m_data_folder, "The folder of the player's files")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [this](const std::string& text) { m_window.m_size = ParseSize(text); }, "The size of the picture")
        ->type_name("WxH");
}

std::optional<int> Options::Parse(int argc, const char* const* argv) {
    CLI::App app("Graveshift: the night janitor has a shift to finish.", "graveshift");
    AddTo(app);
    app.add_flag("--fullscreen", m_window.m_fullscreen, "Fill the whole screen");
    app.set_version_flag("--version", "Graveshift " GRAVESHIFT_VERSION);
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // CLI11 prints the message and gives 0 for help and version, which also arrive as
        // exceptions. Its various error codes are folded into one failure status.
        return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
}

std::string FirstScene() {
    std::string name;
    ReadConfig("first_scene", name);
    if (!Catalogue::Document("Scenes/" + name)) {
        // The complaint is made on the config entry that holds the name, not on the missing
        // document.
        Catalogue::Document("config")->Find("first_scene")->Fail(fmt::format("there is no scene \"{}\"", name));
    }
    return name;
}

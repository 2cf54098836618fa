/*
 * Gives tests a running engine: a registry of the game's types plus Playground and Probe, an
 * engine built from it, and helpers that step it frame by frame and put scenes and objects into
 * it. The constructor redirects the log before it first starts the engine, so lines logged during
 * the start are caught too. The destructor ends the engine while that redirection still stands,
 * and then turns each error nobody took into a test failure.
 */
#include "support/engine_test.h"

#include <filesystem>
#include <fstream>

#include "app/components.h"
#include "core/constants.h"
#include "drive/net_probe.h"
#include "drive/playground.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources/catalogue.h"
#include "platform/resources/template.h"

TemporaryFolder::TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "graveshift-XXXXXX") {
    // mkdtemp replaces the six X's in place, so from here on m_path holds the real name.
    if (!mkdtemp(m_path.data())) throw std::runtime_error("no temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal without throwing, which a
    // destructor must not do.
    std::filesystem::remove_all(m_path, ignored);
}

void TemporaryFolder::Write(const std::string& file, std::string_view text) const {
    const std::filesystem::path path = m_path + "/" + file;
    // The file may name subfolders, as "Art/lender.svg" does; they are made first because ofstream
    // creates none.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

EngineTest::EngineTest() : m_registry(GameRegistry()) {
    m_registry.Add<Playground>();
    m_registry.Add<Probe>();
    Log::Redirect([this](Log::Level level, std::string_view line) {
        m_log.emplace_back(line);
        if (level == Log::Level::Error) m_errors.emplace_back(line);
    });
    m_options.m_extra_asset_folders = {ProgramFolder() + "/test_assets"};
    Restart();
}

EngineTest::~EngineTest() {
    m_engine.reset();
    Log::Redirect({});
    // These statics outlive the engine, so a value left by one test would carry over into the
    // next.
    Constants::IS_TWO_PLAYER = false;
    Constants::NET_NAME_PLAYER.clear();
    for (const std::string& error : m_errors) ADD_FAILURE() << "logged: " << error;
}

// emplace destroys the old engine before it builds the new one, so the two never run side by side.
void EngineTest::Restart() { m_engine.emplace(m_registry, m_options); }

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) m_engine->Frame(kFrame);
}

// Rounds, since a quotient such as 0.65 / kFrame may fall just short of 39 and would lose a frame
// if cut off.
void EngineTest::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

bool EngineTest::WaitUntil(double seconds, const std::function<bool()>& condition) {
    // Checks before each frame and once more after the last, so with 0 seconds the condition is
    // still tested once.
    for (long left = std::lround(seconds / kFrame); !condition(); --left) {
        if (left == 0) return false;
        Frames(1);
    }
    return true;
}

void EngineTest::LoadScene(std::string_view name) {
    World::LoadScene(name);
    Frames(2);
}

Object& EngineTest::Make(const std::string& yaml) {
    // Each blueprint has its own allocation, so this reference holds when the vector grows.
    Blueprint& blueprint = *m_blueprints.emplace_back(std::make_unique<Blueprint>());
    blueprint.Apply(Node::Parse(yaml, "inline"));
    return World::Add(blueprint.Build("Made"));
}

Object& EngineTest::Place(std::string_view name, Vec2 position) {
    const Template* source = Catalogue::Find<Template>(name);
    if (!source) throw AssetError("there is no template " + std::string(name));
    return World::Instantiate(*source, position);
}

bool EngineTest::Logged(std::string_view text) const {
    return std::ranges::any_of(m_log, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

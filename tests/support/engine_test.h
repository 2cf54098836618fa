#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/resources/registry.h"
#include "platform/scene/world.h"

/// A folder of its own for one test.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return m_path; }
    void Write(const std::string& file, std::string_view text) const;

private:
    std::string m_path;
};

/// The real engine with the game's assets and those of tests/assets, stepped by hand at 60 frames a second.
/// An error in the log that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Quits in the ordinary way and starts again with `m_options`, as a new run of the program would.
    void Restart();

    void Frames(int count);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when the seconds run out first.
    [[nodiscard]] bool WaitUntil(double seconds, const std::function<bool()>& condition);

    /// Loads a scene and runs its first frame.
    void LoadScene(std::string_view name);
    /// Brings a template to life that is written out in YAML.
    Object& Make(const std::string& yaml);
    /// The same for one of the assets, by its name.
    Object& Place(std::string_view name, Vec2 position = {});

    bool Logged(std::string_view text) const;
    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

    Registry m_registry;
    EngineOptions m_options;
    std::optional<Engine> m_engine;

private:
    std::vector<std::unique_ptr<class Blueprint>> m_blueprints;
    std::vector<std::string> m_log;
    std::vector<std::string> m_errors;
};

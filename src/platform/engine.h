#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"

class Registry;

/// What one run of the game is given from outside.
struct EngineOptions {
    /// Where resources are looked for, besides the game's own assets and what was baked from them.
    std::vector<std::string> m_extra_asset_folders;
    /// Holds the player's files. With none, the settings live in memory only.
    std::string m_data_folder;
    std::uint64_t m_seed = 1;
    AudioOutput m_audio = AudioOutput::None;
};

/// Owns every system and runs them in order. Whoever calls `Frame` is the clock.
class Engine {
public:
    Engine(const Registry& registry, const EngineOptions& options);
    /// Ends the scene in the ordinary way, and saves.
    ~Engine();

    /// Runs one frame that took so many real seconds. Throws `AssetError` when it meets a broken asset.
    void Frame(double seconds);

private:
    void Step();

    struct Systems;
    std::unique_ptr<Systems> m_systems;
};

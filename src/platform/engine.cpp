/*
 * Owns the platform's systems and leads them through each frame. Frame sets the clock, then brings
 * input, widgets and sound up to date, runs as many steps as the clock grants, and last runs the
 * world's two frame phases with the routines between them. A frame may hold no step or several,
 * and navigation and physics are advanced only there.
 */
#include "platform/engine.h"

#include "platform/audio/audio.h"
#include "platform/files.h"
#include "platform/graphics/gallery.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/input/virtual_input.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/resources/catalogue.h"
#include "platform/scene/layers.h"
#include "platform/scene/pool.h"
#include "platform/scene/random.h"
#include "platform/scene/routines.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/services/settings.h"
#include "platform/widgets/widgets.h"

namespace {

std::vector<std::string> AssetFolders(const EngineOptions& options) {
    std::vector<std::string> folders{ProgramFolder() + "/assets", ProgramFolder() + "/baked"};
    folders.insert(folders.end(), options.m_extra_asset_folders.begin(), options.m_extra_asset_folders.end());
    return folders;
}

}  // namespace

/// Each system may use those above it. The world comes last, since its components use them all.
struct Engine::Systems {
    Systems(const Registry& registry, const EngineOptions& options)
        : m_catalogue(registry, AssetFolders(options)),
          m_settings(options.m_data_folder),
          m_random(options.m_seed),
          m_audio(options.m_audio) {}

    // Members are built in this order, whatever the constructor's list says, and destroyed in
    // reverse, so moving one changes what the others can rely on.
    Catalogue m_catalogue;
    Gallery m_gallery;
    Screen m_screen;
    Settings m_settings;
    Random m_random;
    Time m_time;
    Input m_input;
    VirtualInput m_virtual_input;
    Widgets m_widgets;
    Audio m_audio;
    Layers m_layers;
    Physics m_physics;
    Navigation m_navigation;
    Routines m_routines;
    Pool m_pool;
    World m_world;
};

Engine::Engine(const Registry& registry, const EngineOptions& options)
    : m_systems(std::make_unique<Systems>(registry, options)) {}

Engine::~Engine() {
    // The world ends while every system still stands, since components call on them as they go.
    // Saving comes after, so that settings changed on the way out are kept.
    m_systems->m_world.End();
    Settings::Save();
}

void Engine::Frame(double seconds) {
    Systems& systems = *m_systems;
    // The clock comes first, because the sound below already asks for this frame's time.
    systems.m_time.BeginFrame(seconds);
    systems.m_input.BeginFrame();
    systems.m_widgets.Update();
    systems.m_virtual_input.BeginFrame();
    // Voices started later in this frame stay at position 0 until the next one, which is how Audio
    // tells those that start together.
    systems.m_audio.Advance(Time::RealDelta());
    while (systems.m_time.TakeStep()) Step();
    systems.m_world.Run(Phase::Frame);
    systems.m_routines.Resume();
    systems.m_world.Run(Phase::LateFrame);
    systems.m_world.EndFrame();
}

void Engine::Step() {
    Systems& systems = *m_systems;
    // Components act before physics, so what they set in a step counts in that same step.
    systems.m_world.Run(Phase::Step);
    systems.m_navigation.Step();
    systems.m_physics.Step();
}

// Measures how fast the game runs a heavy fight, draws it and loads its levels, and prints one "name value" a line.
#include <DetourNavMeshQuery.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "app/components.h"
#include "bench/bare_draw.h"
#include "bench/barrage.h"
#include "bench/baseline.h"
#include "bench/measure.h"
#include "drive/driver.h"
#include "drive/paths.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/graphics/frame_record.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/window.h"
#include "platform/log.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace {

/// A frame of game time that holds exactly one physics step.
constexpr double kTick = Time::kStep;
/// What the arena's barrage keeps alive, for the bare load to move as many.
constexpr int kEnemies = 100;
constexpr int kShots = 600;
/// Long enough for the pools to fill and the first deaths to be replaced.
constexpr int kWarmUpTicks = 150;
/// The usual load, the bare one and the doubled one take turns, and the ratios are taken within each round, so that a
/// machine whose speed drifts while the bench runs weighs on all three alike.
constexpr int kRounds = 6;
constexpr int kTicksPerRound = 150;
/// After a change of load, for the newcomers to reach the player or the extras to go.
constexpr int kSettlingTicks = 150;
constexpr int kDrawnFrames = 80;
constexpr glm::ivec2 kWindowSize{1280, 720};

struct Figures {
    double m_median = 0;
    double m_p99 = 0;
    double m_largest = 0;
};

Figures Summarise(Samples& samples) { return {samples.Median(), samples.Quantile(0.99), samples.Largest()}; }

EngineOptions BenchOptions() { return {.m_extra_asset_folders = {ProgramFolder() + "/bench_assets"}, .m_seed = 42}; }

/// Starts the fight as a player would: past the mission's panel.
Barrage& EnterArena(Engine& engine) {
    Driver driver(engine);
    driver.LoadScene("BenchArena");
    if (!driver.Until(3, [] { return IsActiveAt("PanelBoost/Panel"); })) {
        throw std::runtime_error("the arena shows no mission panel");
    }
    driver.Wait(0.6);
    driver.Tap("PanelBoost/Panel/ButtonPlay");
    driver.Wait(0.5);
    auto found = World::FindAll<Barrage>();
    if (found.empty()) throw std::runtime_error("the arena has no barrage");
    return *found.front();
}

/// What the measured ticks of one load add up to.
struct FightFigures {
    Samples m_times;
    int m_ticks = 0;
    std::uint64_t m_allocations = 0;
    int m_kills = 0;
    int m_hits = 0;
    int m_shots = 0;
    double m_live_shots = 0;
    int m_live_enemies = 0;
    int m_live_objects = 0;

    double PerSecond(int count) const { return count / (m_ticks * kTick); }
};

/// Returns the figures of this turn's ticks.
Figures Fight(Engine& engine, Barrage& barrage, float times, int settling_ticks, int ticks, FightFigures& figures) {
    barrage.SetLoad(times);
    for (int tick = 0; tick < settling_ticks; ++tick) engine.Frame(kTick);
    const int kills_before = barrage.Kills();
    const int shots_before = barrage.ShotsFired();
    const int hits_before = barrage.Hits();
    const std::uint64_t made_before = allocations::Made();
    Samples turn;
    for (int tick = 0; tick < ticks; ++tick) {
        allocations::Count(true);
        const double start = ThreadMilliseconds();
        engine.Frame(kTick);
        turn.Add(ThreadMilliseconds() - start);
        figures.m_times.Add(turn.Last());
        allocations::Count(false);
        figures.m_live_shots += barrage.LiveShots();
    }
    figures.m_ticks += ticks;
    figures.m_allocations += allocations::Made() - made_before;
    figures.m_kills += barrage.Kills() - kills_before;
    figures.m_hits += barrage.Hits() - hits_before;
    figures.m_shots += barrage.ShotsFired() - shots_before;
    figures.m_live_enemies = barrage.LiveEnemies();
    figures.m_live_objects = static_cast<int>(World::ActiveObjects().size());
    return Summarise(turn);
}

struct DrawFigures {
    Figures m_draw;
    int m_calls = 0;
    /// Medians of the parts of a frame.
    double m_gather = 0;
    double m_building = 0;
    double m_queue = 0;
    double m_submit = 0;
    /// Of the last frame's quads.
    std::vector<Vertex> m_corners;

    std::size_t Quads() const { return m_corners.size() / 4; }
};

DrawFigures Draw(Engine& engine, const std::string& shot) {
    Window window({.m_title = "bench", .m_size = kWindowSize, .m_offscreen = true});
    Samples samples;
    Samples gather;
    Samples building;
    Samples queue;
    Samples submit;
    int calls = 0;
    for (int frame = 0; frame < kDrawnFrames; ++frame) {
        engine.Frame(kTick);
        const double start = ThreadMilliseconds();
        window.Draw();
        const double took = ThreadMilliseconds() - start;
        calls = std::max(calls, window.DrawCalls());
        // The first frames pack the pictures onto the atlas.
        if (frame < kDrawnFrames / 4) continue;
        samples.Add(took);
        const DrawTimes& times = window.Times();
        gather.Add(times.m_gather);
        building.Add(times.Building());
        queue.Add(times.m_queue);
        submit.Add(times.m_submit);
    }
    const std::span corners = window.Shown().Corners();
    DrawFigures figures{Summarise(samples),
                        calls,
                        gather.Median(),
                        building.Median(),
                        queue.Median(),
                        submit.Median(),
                        {corners.begin(), corners.end()}};
    if (!shot.empty()) window.Capture().SavePng(shot);
    return figures;
}

/// What the driver alone takes for the drawn frame's quads.
double BareDrawMilliseconds(std::span<const Vertex> corners) {
    BareDraw bare(kWindowSize);
    Samples samples;
    bare.Run(corners, kDrawnFrames / 4, samples);  // the driver's first frames compile its shaders
    samples = {};
    bare.Run(corners, kDrawnFrames, samples);
    return samples.Median();
}

constexpr std::string_view kLevels[] = {
    "level_1",     "level_2",     "level_3",     "level_4",     "level_5",     "level_6",     "level_7",
    "level_8",     "level_9",     "level_10",    "level_11",    "level_12",    "net_level_1", "net_level_2",
    "net_level_3", "net_level_4", "net_level_5", "net_level_6", "net_level_7", "net_level_8",
};

/// From the request to the end of the level's first frame, in a run that has loaded nothing before: the slowest.
std::pair<std::string_view, double> SlowestLoad(const Registry& registry) {
    std::pair<std::string_view, double> slowest{"", 0};
    for (const std::string_view level : kLevels) {
        Engine engine(registry, BenchOptions());
        const double start = ThreadMilliseconds();
        World::LoadScene(level);
        engine.Frame(kTick);  // at whose end it loads
        engine.Frame(kTick);
        const double took = ThreadMilliseconds() - start;
        if (World::SceneName() != level) throw std::runtime_error(fmt::format("{} did not load", level));
        if (took > slowest.second) slowest = {level, took};
    }
    return slowest;
}

void Print(std::string_view name, double value) { fmt::print("{} {:.3f}\n", name, value); }

/// What went on in the measured ticks of one load, each name after the prefix.
void PrintLoad(std::string_view prefix, const FightFigures& figures) {
    const auto print = [&](std::string_view name, double value) { Print(fmt::format("{}{}", prefix, name), value); };
    print("kills_per_second", figures.PerSecond(figures.m_kills));
    print("shots_per_second", figures.PerSecond(figures.m_shots));
    print("hits_per_second", figures.PerSecond(figures.m_hits));
    print("live_enemies", figures.m_live_enemies);
    print("live_shots", figures.m_live_shots / figures.m_ticks);
    print("live_objects", figures.m_live_objects);
}

}  // namespace

int main(int argc, char** argv) {
    // With a file named, the fight is also saved as a picture there.
    const std::string shot = argc > 1 ? argv[1] : "";
    try {
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        const auto began = std::chrono::steady_clock::now();
        Registry registry = GameRegistry();
        registry.Add<Barrage>();

        FightFigures fight;
        FightFigures doubled;
        Samples bare;
        Samples ratios;
        Samples growths;
        Samples spreads;
        DrawFigures drawn;
        {
            Engine engine(registry, BenchOptions());
            Barrage& barrage = EnterArena(engine);
            NavMesh* mesh = Navigation::Get().MeshFor(Navigation::kUsualRadius);
            if (!mesh) throw std::runtime_error("the arena has no navigation mesh");
            BareLoad bare_load(*mesh->Query()->getAttachedNavMesh(), kEnemies, kShots);
            bare_load.Run(kWarmUpTicks);

            Fight(engine, barrage, 1, kWarmUpTicks, 0, fight);
            for (int round = 0; round < kRounds; ++round) {
                const Figures usual = Fight(engine, barrage, 1, round == 0 ? 0 : kSettlingTicks, kTicksPerRound, fight);
                Samples bare_turn;
                bare_load.Run(kTicksPerRound, &bare_turn);
                bare.Add(bare_turn);
                const Figures twice = Fight(engine, barrage, 2, kSettlingTicks, kTicksPerRound / 2, doubled);
                ratios.Add(usual.m_median / bare_turn.Median());
                growths.Add(twice.m_median / usual.m_median);
                spreads.Add(usual.m_p99 / usual.m_median);
            }
            Fight(engine, barrage, 1, kSettlingTicks, 0, fight);
            drawn = Draw(engine, shot);
        }
        const double bare_draw = BareDrawMilliseconds(drawn.m_corners);
        const auto loads_began = std::chrono::steady_clock::now();
        const auto [slowest_level, load_ms] = SlowestLoad(registry);
        const double loads_seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - loads_began).count();

        const Figures tick = Summarise(fight.m_times);
        const Figures doubled_tick = Summarise(doubled.m_times);
        const double bare_tick = bare.Median();
        Print("tick_ms", tick.m_median);
        Print("tick_ratio", ratios.Median());
        Print("tick_growth", growths.Median());
        Print("tick_p99_ratio", spreads.Median());
        Print("allocations_per_tick", static_cast<double>(fight.m_allocations) / fight.m_ticks);
        Print("draw_ms", drawn.m_draw.m_median);
        Print("draw_calls", drawn.m_calls);
        Print("level_load_ms", load_ms);

        Print("tick_p99_ms", tick.m_p99);
        Print("tick_max_ms", tick.m_largest);
        Print("bare_tick_ms", bare_tick);
        Print("doubled_tick_ms", doubled_tick.m_median);
        Print("doubled_allocations_per_tick", static_cast<double>(doubled.m_allocations) / doubled.m_ticks);
        PrintLoad("", fight);
        PrintLoad("doubled_", doubled);
        Print("draw_p99_ms", drawn.m_draw.m_p99);
        Print("draw_gather_ms", drawn.m_gather);
        Print("draw_building_ms", drawn.m_building);
        Print("draw_queue_ms", drawn.m_queue);
        Print("draw_submit_ms", drawn.m_submit);
        Print("draw_quads", static_cast<double>(drawn.Quads()));
        Print("bare_draw_ms", bare_draw);
        fmt::print("slowest_level {}\n", slowest_level);
        Print("level_loads_seconds", loads_seconds);
        Print("bench_seconds", std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

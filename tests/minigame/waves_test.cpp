#include "core/stats/take_damage.h"
#include "minigame/arcade_test.h"

namespace {

using Waves = ArcadeTest;

/// What is alive in the scene: the shooter's enemies, shots and bonuses come from the pool and go back to it.
std::size_t LiveObjects() { return World::ActiveObjects().size(); }

TEST_F(Waves, AWholeScheduleAndTheEndlessWaveKeepThePoolsInCheck) {
    EnterArcade();
    StartGame();
    // Nothing can hit this ship, so that the game runs for as long as the test wants: shots that reach it end there.
    TheShip().Owner().Get<TakeDamage>()->Remove();
    Frames(1);
    const std::size_t at_start = LiveObjects();
    // It sweeps up and down, so that it shoots aliens in every lane, and leaves most of their bonuses to drift by.
    const Vec2 finger{640, 360};
    Press(finger);
    const auto sweep = [&](int second) { MoveFinger(finger + Vec2(0, second % 4 < 2 ? 40 : -40)); };

    std::size_t most_in_schedule = 0;
    std::size_t most_bonuses = 0;
    for (int second = 0; second < 222; ++second) {
        sweep(second);
        Wait(1);
        most_in_schedule = std::max(most_in_schedule, LiveObjects());
        most_bonuses = std::max(most_bonuses, static_cast<std::size_t>(CountObjects("AstBonus")));
    }
    EXPECT_GT(most_in_schedule, at_start + 20) << "the waves came";
    EXPECT_GT(CountObjects("AstEnemy"), 0) << "the endless wave has begun";

    std::vector<std::size_t> endless;
    for (int second = 0; second < 240; ++second) {
        sweep(second);
        Wait(1);
        endless.push_back(LiveObjects());
        most_bonuses = std::max(most_bonuses, static_cast<std::size_t>(CountObjects("AstBonus")));
    }
    const auto most_in = [&](std::size_t from, std::size_t to) {
        return *std::max_element(endless.begin() + static_cast<std::ptrdiff_t>(from),
                                 endless.begin() + static_cast<std::ptrdiff_t>(to));
    };
    EXPECT_LE(most_in(120, 240), most_in(0, 120) + 10) << "the endless wave's second two minutes hold no more";
    EXPECT_LE(most_in(0, 240), most_in_schedule + 40);
    EXPECT_LE(most_bonuses, 8u) << "a bonus crosses the screen in ten seconds, and goes";
    EXPECT_EQ(Manager().State(), AstManager::StateGame::GAME);
    EXPECT_GT(Manager().Score(), 1000);
}

}  // namespace

/*
 * Loses a level on purpose and checks both ways on from the game over panel: a continue that
 * revives the players, and the buttons that leave or restart. Events are listened to instead of
 * following the scene change.
 */
#include "ui/panels/panel_game_over.h"

#include <fmt/core.h>

#include "core/constants.h"
#include "core/events.h"
#include "core/player/player_stat.h"
#include "support/journey_test.h"

namespace {

using Constants::TypePlayer;

class GameOver : public JourneyTest {
protected:
    // The flag is static, so a two-player test would otherwise hand its mode on to the next.
    ~GameOver() override { Constants::IS_TWO_PLAYER = false; }

    void LoseWith(bool two_players) {
        // The mode is set before the level starts, and with two players both have to fall.
        Constants::IS_TWO_PLAYER = two_players;
        StartLevel("level_1");
        Play(two_players ? "hurt Stan 100000\nhurt StanTwo 100000" : "hurt Stan 100000");
        ASSERT_TRUE(UntilActive(3, "PanelGameOver/ImageFade"));
        Wait(0.6);
    }
};

TEST_F(GameOver, AContinueRevivesPlayerOneAndThenPlayerTwo) {
    LoseWith(true);
    std::vector<TypePlayer> revived;
    const Subscription reviving = events::ResetLife.Listen([&](TypePlayer player) { revived.push_back(player); });
    // The continue leads to the ad panel, and the six seconds leave time for both revivals.
    Play("tap PanelGameOver/ImageFade/ButtonADRestartGame\nwait 0.3\ntap PanelWatchAd/Panel/ButtonAd\nwait 6");
    EXPECT_EQ(revived, (std::vector{TypePlayer::PLAYERONE, TypePlayer::PLAYERTWO}));
    EXPECT_FALSE(PlayerStat::GetPlayerStat_ONE()->IsDead());
    EXPECT_FALSE(PlayerStat::GetPlayerStat_TWO()->IsDead());
}

TEST_F(GameOver, LeavesOrRestartsOnlyOnceItHasFadedOut) {
    for (const char* button : {"ButtonExit", "ButtonRestartGame"}) {
        LoseWith(false);
        int asked = 0;
        Event<>& event = std::string_view(button) == "ButtonExit" ? PanelGameOver::OnToMenu : PanelGameOver::OnRestart;
        const Subscription asking = event.Listen([&] { ++asked; });
        Tap(fmt::format("PanelGameOver/ImageFade/{}", button));
        // The request must come between 0.4 and 0.6 seconds after the tap, and only once.
        Wait(0.4);
        EXPECT_EQ(asked, 0) << button;
        Wait(0.2);
        EXPECT_EQ(asked, 1) << button;
    }
}

}  // namespace

/*
 * Kills player one in a two-player level and checks two buttons of his respawn panel: the one that
 * spends a life and the one that earns lives through a video. IS_TWO_PLAYER is static, so each
 * test sets it before the level starts and puts it back at the end.
 */
#include "core/constants.h"
#include "core/player/player_stat.h"
#include "platform/widgets/button.h"
#include "support/journey_test.h"
#include "ui/panels/panel_respawn_player.h"

namespace {

using RespawnPanel = JourneyTest;

TEST_F(RespawnPanel, ASecondPressWhileThePanelLeavesTakesNoSecondLife) {
    Constants::IS_TWO_PLAYER = true;
    StartLevel("level_1");
    Play("hurt Stan 100000\nwait 1.1");
    ASSERT_TRUE(IsActiveAt("PanelRespawnPlayerOne/Panel"));
    // Read before the first press, because the check at the end is relative: two presses must cost
    // exactly one life.
    const int lives = PanelRespawnPlayer::m_curr_life;

    // A finger or a key no longer finds a button that slides away this fast, but the panel must not rely on that.
    Wait(1);
    Event<>& clicked = ObjectAt("PanelRespawnPlayerOne/Panel/ButtonRespawn").Get<Button>()->Clicked;
    clicked.Raise();
    Wait(0.1);
    clicked.Raise();
    Wait(1.1);
    EXPECT_FALSE(PlayerStat::GetPlayerStat_ONE()->IsDead());
    EXPECT_EQ(PanelRespawnPlayer::m_curr_life, lives - 1);
    Constants::IS_TWO_PLAYER = false;
}

TEST_F(RespawnPanel, EachPlayersUseKeyBuysALifeForAVideoOnHisOwnPanelOnly) {
    Constants::IS_TWO_PLAYER = true;
    StartLevel("level_1");
    Play("hurt Stan 100000\nwait 1.1");
    ASSERT_TRUE(IsInteractableAt("PanelRespawnPlayerOne/Panel/ButtonAdLife"));

    // The comma is player two's use key and E is player one's. The wrong key goes first, while no
    // video is open that could hide its effect.
    Strike(",");
    Frames(2);
    EXPECT_FALSE(IsActiveAt("RewardedVideo")) << "player two's panel is not open";
    Strike("E");
    Frames(2);
    ASSERT_TRUE(IsActiveAt("RewardedVideo"));
    ASSERT_TRUE(WaitUntil(6, [] { return !IsActiveAt("RewardedVideo"); }));
    EXPECT_EQ(TextAt("PanelRespawnPlayerOne/Panel/TextLive"), "X 53");
    EXPECT_FALSE(IsInteractableAt("PanelRespawnPlayerOne/Panel/ButtonAdLife"));
    Constants::IS_TWO_PLAYER = false;
}

}  // namespace

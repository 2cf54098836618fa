/*
 * Plays levels through their end states and checks what the player and the stored progress see of
 * them. A win or a death is faked by broadcasting the global event, so no enemy has to be fought.
 * The tests then wait just short of a delay and just past it, which pins the delay from both
 * sides. Settings and the analytics log carry over between the StartLevel calls of a test, so
 * later expectations build on earlier steps.
 */
#include <optional>

#include "core/constants.h"
#include "core/events.h"
#include "platform/services/settings.h"
#include "support/journey_test.h"
#include "support/player_files.h"
#include "ui/next_load_scene.h"

namespace {

using Constants::TypePlayer;

/// A level from its mission panel on, with the player's files in a folder of its own.
using LevelFlow = WithPlayerFiles<JourneyTest>;

TEST_F(LevelFlow, AWinMovesTheProgressOnOnlyFromTheLevelItNamesAndLeadsToTheShopOrTheEnd) {
    struct Case {
        const char* level;
        std::optional<int> progress;
        std::optional<int> stored;
        const char* next_scene;
        const char* loaded;
    };
    // The first two find the progress absent, as a new player's is.
    for (const Case c : {Case{"level_3", std::nullopt, std::nullopt, "level_4", "SelectCharacter"},
                         {"level_1", std::nullopt, 2, "level_2", "SelectCharacter"},
                         {"level_2", 5, 5, "level_3", "SelectCharacter"},
                         {"level_12", 12, 13, "level_13", "Congratulation"}}) {
        // Nothing resets the key between cases, so their order matters: level_3 must leave it
        // absent for level_1, whose win stores 2. With 5 stored, winning level_2 must not lower
        // it.
        if (c.progress) Settings::SetInt(Constants::PROGRESSLEVEL, *c.progress);
        StartLevel(c.level);
        events::NextLevel.Broadcast();
        EXPECT_EQ(TextAt("Canvas/TextBrifing"), "MISSION COMPLETE");
        Wait(3.9);
        EXPECT_EQ(World::SceneName(), c.level) << "the message leaves 4 s after the win";
        ASSERT_TRUE(UntilScene(1.4, c.loaded)) << c.level;
        EXPECT_EQ(Settings::FindInt(Constants::PROGRESSLEVEL), c.stored) << c.level;
        EXPECT_EQ(NextLoadScene::Instance()->NextScene(), c.next_scene) << c.level;
    }
}

TEST_F(LevelFlow, GameOverComesTwoAndAHalfSecondsAfterTheLastDeathAndNeverAfterAWin) {
    StartLevel("level_1");
    events::DestroyPlayer.Broadcast(TypePlayer::PLAYERONE);
    Wait(2);
    events::DestroyPlayer.Broadcast(TypePlayer::PLAYERONE);
    // Now 4.4 s after the first death but 2.4 s after the second, so a wait counted from the first
    // would have shown the panel already.
    Wait(2.4);
    EXPECT_FALSE(IsActiveAt("PanelGameOver/ImageFade")) << "a second death begins the wait again";
    EXPECT_TRUE(UntilActive(0.2, "PanelGameOver/ImageFade"));
    EXPECT_EQ(Analytics(), "Nlevel_1\nNDead_1\nNDead_1\n");

    StartLevel("level_1");
    events::NextLevel.Broadcast();
    events::DestroyPlayer.Broadcast(TypePlayer::PLAYERONE);
    Wait(3);
    EXPECT_FALSE(IsActiveAt("PanelGameOver/ImageFade"));
    EXPECT_TRUE(UntilScene(2.5, "SelectCharacter")) << "the won level moves on";
    EXPECT_EQ(Analytics(), "Nlevel_1\nNDead_1\nNDead_1\nNlevel_1\nNNextLevel_1\nNDead_1\n");
}

TEST_F(LevelFlow, TheBackKeyPausesAtOnceButNotAgainWithinItsGuardOfGameTime) {
    StartLevel("level_1");
    EXPECT_EQ(Play("back\nwait 0.6\nprint active PanelPause/Panel\nback\nwait 0.1\nprint active PanelPause/Panel"),
              "true\ntrue\n");
    // The guard counts play, not pause: 0.6 s after resuming is too soon, while 0.6 + 0.1 + 1.2 =
    // 1.9 s is enough.
    Play("tap PanelPause/Panel/ButtonPlay\nwait 0.6");
    EXPECT_EQ(Play("back\nwait 0.1\nprint active PanelPause/Panel"), "false\n")
        << "the guard does not run down while the game stands still";
    EXPECT_EQ(Play("wait 1.2\nback\nwait 0.1\nprint active PanelPause/Panel"), "true\n");
}

}  // namespace

/*
 * Runs networked levels on a hosting device and checks how a level ends, restarts and is left.
 * Wins, deaths, revivals and scene loads are broadcast on the event bus, as the game would do, and
 * the outcome is read from the panels, the stored settings, the analytics log and the current
 * scene. A connection is lost by stopping the host directly, which must open the error panel,
 * while loads that the level starts itself must not.
 */
#include "net/level_manager_multiplayer.h"

#include <fmt/core.h>

#include "core/events.h"
#include "net_level_test.h"
#include "platform/files.h"
#include "ui/next_load_scene.h"

namespace {

using LevelController = NetLevelTest;

TEST_F(LevelController, AWinStoresTheProgressOnceAndLeadsToTheShopOrTheEnd) {
    struct Case {
        int level, stored_progress;
        std::string_view next_scene;
        int progress;
    };
    // Winning level 3 with progress 6 must leave it at 6, since a replay never lowers it. Level 8
    // leads to another scene than the rest, but its progress still rises to 9.
    for (const Case c : {Case{1, 1, "SelectCharacter", 2},
                         {7, 7, "SelectCharacter", 8},
                         {8, 8, "Congratulation", 9},
                         {3, 6, "SelectCharacter", 6}}) {
        Settings::SetInt("progress_multi", c.stored_progress);
        EnterAndHost(fmt::format("net_level_{}", c.level));
        // The host hears the win from its objective, and again from its own remote call.
        events::NextLevel.Broadcast();
        // The frames in between make the second win arrive on its own, after the first has been
        // handled.
        Frames(2);
        events::NextLevel.Broadcast();
        EXPECT_EQ(TextAt("Canvas/TextBrifing"), "MISSION COMPLETE");
        ASSERT_TRUE(UntilScene(8, c.next_scene)) << c.level;
        EXPECT_EQ(Settings::GetInt("progress_multi"), c.progress) << c.level;
        // The next level is named even after level 8, where it is net_level_9 although the scene
        // shown is the congratulation.
        EXPECT_EQ(NextLoadScene::Instance()->NextScene(), fmt::format("net_level_{}", c.level + 1));
    }
    Restart();
    const std::string reported = ReadFile(m_data.Path() + "/analytics.log").value_or("");
    const auto count = [&](std::string_view event) {
        std::size_t times = 0;
        // The search moves on by one character, not by the length of the event, so that two equal
        // lines in a row, which share a line break, are both counted.
        for (std::size_t at = reported.find(event); at != std::string::npos; at = reported.find(event, at + 1)) ++times;
        return times;
    };
    EXPECT_EQ(count("\nnet_level_8\n"), 1u) << reported;
    EXPECT_EQ(count("NET_NL_1\n"), 1u) << "the second win is nothing new";
    EXPECT_EQ(count("NET_NL_8\n"), 1u);
}

TEST_F(LevelController, OnlyTheOwnPlayersDeathEndsTheGameOnThisDevice) {
    EnterAndHost();
    events::NetDestroyPlayer.Broadcast(OwnId() + 1);
    Wait(3);
    EXPECT_FALSE(IsActiveAt("PanelGameOver/ImageFade")) << "another player's death is his device's business";

    events::NetDestroyPlayer.Broadcast(OwnId());
    // The panel has to stay closed for 2.4 s after the death and open within the next 0.3 s.
    Wait(2.4);
    EXPECT_FALSE(IsActiveAt("PanelGameOver/ImageFade"));
    EXPECT_TRUE(UntilActive(0.3, "PanelGameOver/ImageFade"));

    std::vector<std::uint32_t> revived;
    const Subscription heard = events::NetRestartLife.Listen([&](std::uint32_t id) { revived.push_back(id); });
    // The event names the second player, but the id sent on must be the one of this device's dead
    // player.
    events::ResetLife.Broadcast(Constants::TypePlayer::PLAYERTWO);
    EXPECT_EQ(revived, std::vector<std::uint32_t>{OwnId()}) << "whichever player the panel names";
}

TEST_F(LevelController, ARevivalBeforeAnyDeathNamesNobodyAndAWonLevelOpensNoGameOver) {
    EnterAndHost();
    std::vector<std::uint32_t> revived;
    const Subscription heard = events::NetRestartLife.Listen([&](std::uint32_t id) { revived.push_back(id); });
    events::ResetLife.Broadcast(Constants::TypePlayer::PLAYERONE);
    // No death has been remembered yet, so the revival carries this number and not an id of a
    // player.
    EXPECT_EQ(revived, std::vector<std::uint32_t>{999999});

    events::NextLevel.Broadcast();
    events::NetDestroyPlayer.Broadcast(OwnId());
    // This is longer than the 2.7 s within which a death opens the panel in a level that is not
    // won.
    Wait(3);
    EXPECT_FALSE(IsActiveAt("PanelGameOver/ImageFade"));
    events::ResetLife.Broadcast(Constants::TypePlayer::PLAYERONE);
    EXPECT_EQ(revived.back(), OwnId()) << "the death was remembered";
}

TEST_F(LevelController, ALostConnectionShowsTheErrorPanelWhoseButtonsLeave) {
    EnterAndHost();
    Manager().StopHost();
    ASSERT_TRUE(UntilActive(1, "PanelErrorNetwork/Panel"));
    Play("wait 0.6\ntap PanelErrorNetwork/Panel/ButtonReload");
    ASSERT_TRUE(WaitUntil(3, [] { return !IsActiveAt("PanelErrorNetwork/Panel"); }));
    EXPECT_EQ(World::SceneName(), "net_level_1");
    // The scene name is the same before and after a reload, so only the lobby's return shows that
    // the level has begun again.
    ASSERT_TRUE(UntilActive(3, "PanelNetwork/Panel")) << "the level begins again at its lobby";

    // Hosts once more, because the second button needs a lost connection of its own.
    Play("wait 0.6\ntap PanelNetwork/Panel/ButtonServer");
    ASSERT_TRUE(WaitUntil(1, [] { return Manager().IsServerActive(); }));
    Manager().StopHost();
    ASSERT_TRUE(UntilActive(1, "PanelErrorNetwork/Panel"));
    Play("wait 0.6\ntap PanelErrorNetwork/Panel/ButtonToMenu");
    EXPECT_TRUE(UntilScene(3, "menu"));
}

// Over the lobby and the lost connection too, the back key is the pause's, and answers none of their buttons.
TEST_F(LevelController, TheBackKeyPausesOverTheLobbyAndTheErrorPanel) {
    // Presses back over the given panel, expects the pause on top with the panel still open, then
    // resumes and checks that neither the scene nor the panel has changed.
    const auto expect_pause_over = [&](const char* panel) {
        Back();
        Wait(0.6);
        EXPECT_TRUE(IsActiveAt("PanelPause/Panel")) << "over " << panel;
        EXPECT_TRUE(IsActiveAt(panel)) << "the back key is no answer to " << panel;
        Play("tap PanelPause/Panel/ButtonPlay\nwait 1.2");
        // A load that the key began would have waited for the pause to end.
        EXPECT_EQ(World::SceneName(), "net_level_1") << "after the pause over " << panel;
        EXPECT_TRUE(IsActiveAt(panel)) << "after the pause";
    };
    Enter();
    expect_pause_over("PanelNetwork/Panel");
    Play("tap PanelNetwork/Panel/ButtonJoin\nuntil 2 active PanelJoin/Panel\nwait 0.6");
    expect_pause_over("PanelJoin/Panel");
    Play("tap PanelJoin/Panel/ButtonBack\nuntil 2 active PanelNetwork/Panel\nwait 0.6");
    // A connection has to exist before it can be lost, so the device hosts first and is then
    // stopped.
    Tap("PanelNetwork/Panel/ButtonServer");
    ASSERT_TRUE(WaitUntil(2, [] { return Manager().IsServerActive(); }));
    Manager().StopHost();
    ASSERT_TRUE(UntilActive(1, "PanelErrorNetwork/Panel"));
    Wait(0.6);
    expect_pause_over("PanelErrorNetwork/Panel");
}

TEST_F(LevelController, ItsOwnLoadsStopTheNetworkWithoutAnError) {
    EnterAndHost();
    // A scene check that found this device in another level than its host.
    events::LoadScene.Broadcast("net_level_2");
    // No frame runs after the broadcast, so the network must have stopped within it, before the
    // scene changes.
    EXPECT_FALSE(Manager().IsServerActive());
    EXPECT_FALSE(Manager().IsClientActive());
    ASSERT_TRUE(UntilScene(3, "net_level_2"));
    EXPECT_TRUE(UntilActive(3, "PanelNetwork/Panel")) << "it arrives unconnected, in the lobby";

    Play("wait 0.6\ntap PanelNetwork/Panel/ButtonServer");
    ASSERT_TRUE(WaitUntil(1, [] { return Manager().IsServerActive(); }));
    Play("wait 0.5\ntap Canvas/ButtonPause\nwait 0.6\ntap PanelPause/Panel/ButtonExit");
    bool error_shown = false;
    EXPECT_TRUE(WaitUntil(3, [&] {
        // Looks on every poll, since a panel that opened only briefly would be gone once the menu
        // is there.
        error_shown = error_shown || IsActiveAt("PanelErrorNetwork/Panel");
        return World::SceneName() == "menu";
    }));
    EXPECT_FALSE(error_shown);
}

}  // namespace

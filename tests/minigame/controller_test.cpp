/*
 * Plays the shooter's game from the first tap to the game over screen by broadcasting its kill and
 * death events instead of flying the ship. The tests read the manager's state, the texts on screen
 * and the stored best score. Lives run out after three deaths, and from then on the screen unfolds
 * over several seconds before a tap leads back to the start.
 */
#include <fstream>

#include "minigame/arcade_test.h"
#include "platform/services/settings.h"
#include "platform/widgets/text.h"

namespace {

using Controller = ArcadeTest;

/// Ends the game at once, with the score it has.
void LoseAllLives(int score) {
    // The score goes first, because points that arrive after the last life do not count.
    events::AstKill.Broadcast(score);
    for (int life = 0; life < 3; ++life) events::AstrPlayerIsDead.Broadcast();
}

TEST_F(Controller, AGameStartsWithATapAndThreeLivesAndEndsWithTheLastOne) {
    EnterArcade();
    EXPECT_EQ(TextAt("MiniGameAstro/Canvas/TextScore"), "0000000");
    EXPECT_FALSE(TheShip().Owner().IsActive());
    EXPECT_TRUE(IsActiveAt("ImageStartGame"));

    StartGame();
    EXPECT_EQ(Manager().State(), AstManager::StateGame::GAME);
    EXPECT_TRUE(TheShip().Owner().IsActive());
    EXPECT_FALSE(IsActiveAt("ImageStartGame"));
    EXPECT_TRUE(IsActiveAt("LifeContainer/Life_3"));

    events::AstKill.Broadcast(12);
    EXPECT_EQ(TextAt("MiniGameAstro/Canvas/TextScore"), "0000012");
    events::AstrPlayerIsDead.Broadcast();
    EXPECT_FALSE(IsActiveAt("LifeContainer/Life_3"));
    EXPECT_TRUE(IsActiveAt("LifeContainer/Life_2"));
    events::AstrPlayerIsDead.Broadcast();
    events::AstrPlayerIsDead.Broadcast();
    EXPECT_EQ(Manager().State(), AstManager::StateGame::GAMEOVER_SHOW);
    EXPECT_FALSE(IsActiveAt("LifeContainer/Life_1"));

    events::AstKill.Broadcast(100);
    EXPECT_EQ(Manager().Score(), 12) << "points after the end do not count";
}

TEST_F(Controller, TheGameOverScreenTellsTheOldBestAndThenANewOne) {
    struct Case {
        int stored;
        int score;
        const char* first_shown;
        const char* last_shown;
        bool is_record;
    };
    // A stored -1 stands for no best at all. Matching the best is no record, so 40 against 40
    // changes nothing while 41 replaces it; a negative best shows as zero. A stored best has ten
    // digits on screen and a new one seven.
    for (const Case c : {Case{-1, 0, "0000000000", "0000000000", false},
                         {-1, 12, "0000000000", "0000012", true},
                         {40, 40, "0000000040", "0000000040", false},
                         {40, 41, "0000000040", "0000041", true},
                         {900, 41, "0000000900", "0000000900", false},
                         {-5, 3, "0000000000", "0000003", true}}) {
        // Skipping the write leaves the key absent, and GetInt below then returns its fallback of
        // -1, which equals c.stored.
        if (c.stored != -1) Settings::SetInt("ASTRMAXSCORE", c.stored);
        EnterArcade();
        StartGame();
        LoseAllLives(c.score);
        // Counted from the last death, the heading is up at 3.6 s, the old best at 4.1 s, the
        // outcome at 5.3 s and the end state at 6.3 s.
        Wait(3.6);
        EXPECT_TRUE(IsActiveAt("ImageGameOver"));
        EXPECT_TRUE(IsActiveAt("TextScoreMaxText"));
        EXPECT_FALSE(IsActiveAt("TextScoreMax"));
        Wait(0.5);
        EXPECT_EQ(TextAt("TextScoreMax"), c.first_shown) << c.score;
        Wait(1.2);
        EXPECT_EQ(TextAt("TextScoreMax"), c.last_shown) << c.score;
        EXPECT_EQ(IsActiveAt("TextNewRecord"), c.is_record) << c.score;
        EXPECT_EQ(Settings::GetInt("ASTRMAXSCORE", -1), c.is_record ? c.score : c.stored) << c.score;

        EXPECT_EQ(Manager().State(), AstManager::StateGame::GAMEOVER_SHOW);
        Wait(1);
        EXPECT_EQ(Manager().State(), AstManager::StateGame::GAMEOVER_END);
        // This tap leads back to the start screen, not into a new game.
        StartGame();
        EXPECT_EQ(Manager().State(), AstManager::StateGame::START);
        EXPECT_TRUE(IsActiveAt("ImageLogo"));
        EXPECT_FALSE(IsActiveAt("ImageGameOver"));
        Restart();
    }
}

TEST_F(Controller, ANewBestIsKeptWhenThePlayerLeavesBeforeTheScreenTellsIt) {
    const TemporaryFolder data;
    // The folder is set before the restart so that the settings file read below is written there.
    m_options.m_data_folder = data.Path();
    Restart();
    Settings::SetInt("ASTRMAXSCORE", 30);
    EnterArcade();
    StartGame();
    LoseAllLives(77);
    Wait(0.5);
    Leave();
    Frames(1);
    EXPECT_EQ(Settings::GetInt("ASTRMAXSCORE"), 77);
    std::ifstream file(data.Path() + "/settings.json");
    const std::string saved{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(saved.find("\"ASTRMAXSCORE\": 77"), std::string::npos) << saved;
}

TEST_F(Controller, ALostLifeBringsTheShipBackAfterASecondAndAHalfAndEveryVisitBeginsAtTheStart) {
    EnterArcade();
    StartGame();
    // Held by reference because the count goes on rising; a copy would stay at its first value.
    const int& relives = Count(events::AstRelife);
    events::AstrPlayerIsDead.Broadcast();
    Wait(1.4);
    EXPECT_EQ(relives, 0);
    Wait(0.2);
    EXPECT_EQ(relives, 1);

    Leave();
    // The player is still at the cabinet, and its button comes back.
    ASSERT_TRUE(WaitUntil(1, [] { return IsInteractableAt("PanelPlayerOne/ButtonActivate"); }));
    Tap("PanelPlayerOne/ButtonActivate");
    Frames(2);
    ASSERT_TRUE(MiniGame().IsActive());
    EXPECT_EQ(Manager().State(), AstManager::StateGame::START);
    EXPECT_EQ(TextAt("MiniGameAstro/Canvas/TextScore"), "0000000");
}

}  // namespace

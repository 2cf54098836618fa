/*
 * Checks the exchange between the level and the shooter: the action button at the cabinet puts the
 * level's parts away, the exit brings them back, and score rewards, music and a won level are
 * settled around that change. Most tests walk the real arcade level through the fixture, while the
 * last one builds a small host of its own from text and steers it with events. Rewards depend on
 * the stored best score and on one flag per threshold, so the reward tests prepare settings before
 * they enter.
 */
#include <fmt/core.h>

#include "core/events.h"
#include "minigame/arcade_test.h"
#include "minigame/mini_games_astro.h"
#include "platform/audio/audio_source.h"
#include "platform/resources/template.h"
#include "platform/services/settings.h"

namespace {

using Host = ArcadeTest;

TEST_F(Host, TheActionButtonAtTheCabinetSwapsTheLevelForTheShooterAndTheExitBringsItBackAsItWas) {
    EnterLevel();
    const int& entries = Count(events::PlEntry);
    Object& player = PlayerStat::GetPlayerStat_ONE()->Owner();
    const Vec2 at_cabinet = ObjectAt("Arcade/Terminal").Position() + Vec2(0.4f, -0.6f);
    // Placing the player where he already stands must not count as a new arrival.
    for (int twice = 0; twice < 2; ++twice) {
        player.SetPosition(at_cabinet);
        Wait(0.2);
    }
    EXPECT_EQ(entries, 1);
    const float health = PlayerStat::GetPlayerStat_ONE()->m_health.CurrValue();

    PressActivate();
    Frames(1);
    EXPECT_TRUE(MiniGame().IsActive());
    EXPECT_EQ(Manager().State(), AstManager::StateGame::START);
    for (const char* level_part : {"Canvas/ButtonPause", "CameraOne"})
        EXPECT_FALSE(IsActiveAt(level_part)) << level_part;
    EXPECT_FALSE(player.IsActive());

    Wait(1);
    Leave();
    Frames(2);
    EXPECT_FALSE(MiniGame().IsActive());
    EXPECT_TRUE(player.IsActive());
    EXPECT_TRUE(IsActiveAt("Canvas/ButtonPause"));
    EXPECT_LT(Distance(player.Position(), at_cabinet), 0.1f);
    EXPECT_EQ(PlayerStat::GetPlayerStat_ONE()->m_health.CurrValue(), health);
    EXPECT_EQ(entries, 2) << "back in the zone, the cabinet is offered again";
}

TEST_F(Host, WithTwoPlayersOnTheDeviceTheCabinetOffersNothing) {
    Constants::IS_TWO_PLAYER = true;
    EnterLevel();
    EXPECT_FALSE(IsActiveAt("Arcade/Terminal/Zone"));
    EXPECT_TRUE(IsActiveAt("Arcade/Terminal"));
}

TEST_F(Host, BestScoresPayEachThresholdOnceAfterLeaving) {
    struct Case {
        int best;
        int small_coins, big_coins;
    };
    // The coins add up over the thresholds reached: 50 and 100 give 10 and 20 small ones, and 500,
    // 1000, 5000 and 10000 give 1, 2, 10 and 20 big ones. So 4999 yields 1 + 2 = 3 big coins, and
    // 5000 yields 13.
    for (const Case c : {Case{49, 0, 0}, {600, 30, 1}, {4999, 30, 3}, {5000, 30, 13}, {20000, 30, 33}}) {
        Settings::SetInt("ASTRMAXSCORE", c.best);
        EnterArcade();
        Leave();
        Frames(1);
        PlayerStat::GetPlayerStat_ONE()->Owner().SetPosition({25, 4});  // out of the coins' reach
        // The coins appear between the ends of the two waits, about 1.5 s after the way out, and
        // are then told apart by the template they were spawned from.
        Wait(1.4);
        EXPECT_EQ(CountObjects("MoneyBonus"), 0) << "the coins come a moment later";
        Wait(0.2);
        int small = 0;
        int big = 0;
        for (const Object* coin : World::ActiveObjects()) {
            const Template* origin = coin->Origin();
            // An object without a template has no resource name to compare.
            if (!origin) continue;
            if (origin->ResourceName() == "Prefabs/Bonus/Money/MoneyPlatinum") ++small;
            if (origin->ResourceName() == "Prefabs/Bonus/Money/MoneyAlmasy_3") ++big;
        }
        EXPECT_EQ(small, c.small_coins) << c.best;
        EXPECT_EQ(big, c.big_coins) << c.best;
        EXPECT_EQ(Settings::FindInt("ASTRMAXSCORE_1000").has_value(), c.best >= 1000) << c.best;

        // A second visit pays nothing more.
        EnterArcade();
        Leave();
        Wait(1.6);
        EXPECT_EQ(CountObjects("MoneyBonus"), 0) << c.best;
        for (const char* flag : {"ASTRMAXSCORE_50", "ASTRMAXSCORE_100", "ASTRMAXSCORE_500", "ASTRMAXSCORE_1000",
                                 "ASTRMAXSCORE_5000", "ASTRMAXSCORE_10000"}) {
            Settings::SetInt(flag, 0);
        }
        Settings::Save();
        Restart();
    }
}

TEST_F(Host, AFlagStoredAsTextStillMarksItsRewardAsPaid) {
    Settings::SetInt("ASTRMAXSCORE", 150);
    // The best of 150 passes 50 and 100. The text under the first flag is no integer, yet it
    // counts as paid, so 20 coins come instead of 30.
    Settings::SetString("ASTRMAXSCORE_50", "paid");
    EnterArcade();
    Leave();
    Frames(1);
    PlayerStat::GetPlayerStat_ONE()->Owner().SetPosition({25, 4});  // out of the coins' reach
    Wait(1.6);
    EXPECT_EQ(CountObjects("MoneyBonus"), 20) << "only the reward of 100 is paid";
    EXPECT_EQ(Settings::FindString("ASTRMAXSCORE_50"), "paid");
    EXPECT_EQ(Settings::FindInt("ASTRMAXSCORE_100"), 1);
}

TEST_F(Host, ALevelWonWhileTheShooterRunsIsCompletedOnReturnWithItsAmmunitionStored) {
    Settings::SetInt("progress_level", 3);
    EnterArcade();
    events::NextLevel.Broadcast();
    // The win is held back while the shooter runs: after 8 s neither the progress nor the
    // ammunition is stored. Leaving lets both happen.
    Wait(8);
    EXPECT_EQ(Settings::GetInt("progress_level"), 3);
    EXPECT_FALSE(Settings::FindInt("pl_1MIP350magazine"));

    Leave();
    EXPECT_TRUE(Settings::FindInt("pl_1MIP350magazine"));
    EXPECT_TRUE(WaitUntil(5, [] { return Settings::GetInt("progress_level") == 4; }));
    EXPECT_EQ(TextAt("TextBrifing"), "MISSION COMPLETE");
}

TEST_F(Host, AWonLevelKeepsItsWayOutInSightAndTheCabinetShut) {
    Settings::SetInt("progress_level", 3);
    EnterLevel();
    // The player is in the zone when the level is won, so the tap would open the shooter if the
    // cabinet were still on offer.
    PlayerStat::GetPlayerStat_ONE()->Owner().SetPosition(ObjectAt("Arcade/Terminal").Position() + Vec2(0.4f, -0.6f));
    events::NextLevel.Broadcast();
    Wait(0.5);
    Tap("PanelPlayerOne/ButtonActivate");
    Frames(2);
    EXPECT_FALSE(MiniGame().IsActive());
    EXPECT_TRUE(WaitUntil(5, [] { return Settings::GetInt("progress_level") == 4; }));
}

TEST_F(Host, TheShooterPlaysItsOwnTrackAndTheLevelsComesBackOnTheWayOut) {
    EnterLevel();
    const auto playing = [](std::string_view track) {
        // The volume has to pass 0.5, so a track that is still faint does not count as playing.
        const AudioSource* source = ObjectAt(fmt::format("Music: {}", track)).Get<AudioSource>();
        return source->IsPlaying() && source->Volume() > 0.5f;
    };
    ASSERT_TRUE(WaitUntil(3, [&] { return playing("tunnels"); }));
    EnterArcade();
    EXPECT_TRUE(WaitUntil(3, [&] { return playing("minigame"); }));
    Leave();
    EXPECT_TRUE(WaitUntil(3, [&] { return playing("tunnels") && !playing("minigame"); }));
}

}  // namespace

namespace {

TEST_F(Host, ThePartOfTheLevelThatItNamesIsAwayWhileTheShooterRunsAndOnlyThresholdsThrowCoins) {
    Object& host = Make(R"(
components:
  MiniGamesAstro: { m_enemy_container_mini_game: Lounge, m_position_money: ., m_platium: Prefabs/Bonus/Money/MoneyPlatinum }
children:
  MiniGameAstro: {}
  Lounge: {}
)");
    const Object& lounge = *host.Find("Lounge");
    const Object& shooter = *host.Find("MiniGameAstro");
    // The host switches the shooter off by itself, before any event is sent.
    EXPECT_FALSE(shooter.IsActive());
    events::MiniGameActivate.Broadcast();
    EXPECT_TRUE(shooter.IsActive());
    EXPECT_FALSE(lounge.IsActive());
    events::MiniGameExit.Broadcast();
    EXPECT_FALSE(shooter.IsActive());
    EXPECT_TRUE(lounge.IsActive());

    auto& rewards = *host.Get<MiniGamesAstro>();
    // Coins of earlier rounds may still be in the world, hence the difference; 123 is no threshold
    // and adds none.
    for (const auto& [money, coins] : {std::pair{123, 0}, {50, 10}, {100, 20}}) {
        const int before = CountObjects("MoneyBonus");
        rewards.TrowMoney(money);
        EXPECT_EQ(CountObjects("MoneyBonus") - before, coins) << money;
    }
}

}  // namespace

#include <fmt/ranges.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/events.h"
#include "core/player/player_stat.h"
#include "drive/bot.h"
#include "level/enemies/creature_stat.h"
#include "platform/services/settings.h"
#include "support/journey_test.h"
#include "ui/next_load_scene.h"

namespace {

using CampaignJourney = JourneyTest;

constexpr int kMostContinues = 3;

/// What the bot went through in one level.
struct Played {
    int m_deaths = 0;
    int m_kills = 0;
};

// From an empty data folder, through the consent panel, the menu, the comic and every shop, as a new player goes:
// the bot has to get through each level with three continues at most. The seed is fixed, so the run is the same
// every time.
TEST_F(CampaignJourney, ANewPlayerGoesFromTheLogoThroughAllTwelveLevelsToTheEnd) {
    std::map<std::string, Played> levels;
    std::vector<std::string> scenes;
    const auto level = [&]() -> Played& { return levels[World::SceneName()]; };
    const Subscription died = events::DestroyPlayer.Listen([&](Constants::TypePlayer) { ++level().m_deaths; });
    const Subscription killed = events::KILL.Listen([&](int) { ++level().m_kills; });
    LoadScene("Logo");
    for (int step = 0; step < 40 && World::SceneName() != "Congratulation"; ++step) {
        PlayAsBot(m_driver, 900);
        if (scenes.empty() || scenes.back() != World::SceneName()) scenes.push_back(World::SceneName());
    }

    std::vector<std::string> expected{"menu", "Comics_1"};
    for (int number = 1; number <= 12; ++number) {
        expected.insert(expected.end(), {"SelectCharacter", fmt::format("level_{}", number)});
    }
    expected.emplace_back("Congratulation");
    ASSERT_EQ(scenes, expected) << fmt::format("{}", fmt::join(scenes, ", "));
    EXPECT_EQ(Settings::GetInt("result_gdpr"), 1) << "answered on the consent panel";
    for (int number = 1; number <= 12; ++number) {
        const std::string name = fmt::format("level_{}", number);
        const Played& played = levels[name];
        EXPECT_GT(played.m_kills, 0) << name;
        EXPECT_LE(played.m_deaths, kMostContinues) << name;
    }
}

// Half of the containment block shrugs off lead and the other half acid, so the never upgraded loadout only gets
// through by changing guns; the coins then go on something in the shop before the next level.
TEST_F(CampaignJourney, TheStartingLoadoutWinsTheArmouredLaboratoryAndTheCoinsAreSpentOnTheWayOn) {
    Settings::SetInt("progress_level", 6);
    int changes = 0, supers = 0;
    const Subscription changed = events::NextWeapons.Listen([&](Constants::TypePlayer) { ++changes; });
    const Subscription fired = events::SuperWeaponActivate.Listen([&](Constants::TypePlayer, int) { ++supers; });
    LoadScene("level_6");
    PlayAsBot(m_driver, 400);
    EXPECT_GT(changes, 0) << "by the HUD's button";
    EXPECT_GT(supers, 0);
    ASSERT_EQ(World::SceneName(), "SelectCharacter");
    EXPECT_EQ(Settings::GetInt("progress_level"), 7);
    const int earned = Settings::GetInt("MONEY");
    EXPECT_GT(earned, 2000);

    PlayAsBot(m_driver, 120);
    EXPECT_EQ(World::SceneName(), "level_7");
    EXPECT_LT(Settings::GetInt("MONEY"), earned);
}

/// Whether an enemy that is up and about stands within reach of player one.
bool IsInAFight() {
    constexpr float kReach = 2.5f;
    const Vec2 player = PlayerStat::GetPlayerStat_ONE()->Owner().Position();
    return std::ranges::any_of(World::FindAll<CreatureStat>(), [&](const CreatureStat* enemy) {
        return enemy->Owner().IsActive() && enemy->Owner().HasTag("Enemy") && !enemy->IsDead() &&
               glm::distance(enemy->Owner().Position(), player) < kReach;
    });
}

// The game has teeth: a player who lets go of the sticks once a zombie has reached him is eaten where he stands, even
// in the first levels.
TEST_F(CampaignJourney, APlayerWhoStandsStillInAFightDies) {
    for (const std::string_view name : {"level_1", "level_2", "level_3"}) {
        LoadScene(name);
        for (int steps = 0; steps < 600 && !IsInAFight(); ++steps) PlayAsBot(m_driver, 0.2);
        ASSERT_TRUE(IsInAFight()) << name;
        ASSERT_FALSE(PlayerStat::GetPlayerStat_ONE()->IsDead()) << name;
        EXPECT_TRUE(WaitUntil(60, [] { return PlayerStat::GetPlayerStat_ONE()->IsDead(); })) << name;
    }
}

// Nor does the loadout that a new player starts with, never upgraded, take the last level without a continue.
TEST_F(CampaignJourney, TheStartingLoadoutFallsInTheLastLevel) {
    Settings::SetInt("progress_level", 12);
    int kills = 0;
    const Subscription killed = events::KILL.Listen([&](int) { ++kills; });
    LoadScene("level_12");
    PlayAsBot(m_driver, 900, false);
    EXPECT_EQ(World::SceneName(), "level_12");
    EXPECT_TRUE(PlayerStat::GetPlayerStat_ONE()->IsDead());
    EXPECT_GT(kills, 5) << "he fought before he fell";

    const BotTally& tally = LastBotTally();
    EXPECT_EQ(tally.m_scene, "level_12");
    EXPECT_FALSE(tally.m_left);
    EXPECT_EQ(tally.m_deaths, 1);
    EXPECT_EQ(tally.m_kills, kills);
    EXPECT_GT(tally.m_seconds, 10);
    EXPECT_GT(tally.m_walked, 10);
}

// The mission panel leaves the level running behind it, so nobody who wakes at the start may find the player there
// while he reads it. Those who wake wander by the dice, so each level is entered with several seeds.
TEST_F(CampaignJourney, APlayerWhoReadsTheMissionPanelIsNotHurtBehindIt) {
    constexpr double kReading = 15;
    constexpr std::uint64_t kSeeds = 10;
    for (int number = 1; number <= 12; ++number) {
        const std::string name = fmt::format("level_{}", number);
        for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(fmt::format("{}, seed {}", name, seed));
            m_options.m_seed = seed;
            Restart();
            NextLoadScene::Instance()->SetNextScene(name);
            LoadScene("SelectCharacter");
            Play("wait 1.1\n tap Canvas/ButtonNext\n wait 0.6\n tap Canvas/ButtonNext");
            ASSERT_TRUE(UntilActive(4, "PanelBoost/Panel"));
            ASSERT_EQ(World::SceneName(), name);

            const StatValue& health = PlayerStat::GetPlayerStat_ONE()->m_health;
            const float full = health.CurrValue();
            EXPECT_FALSE(WaitUntil(kReading, [&] { return health.CurrValue() < full; })) << "bitten while reading";
            EXPECT_TRUE(IsActiveAt("PanelBoost/Panel"));
        }
    }
}

TEST_F(CampaignJourney, TwoPlayersOnOneScreenWinTheFirstLevelTogether) {
    Constants::IS_TWO_PLAYER = true;
    LoadScene("level_1");
    PlayAsBot(m_driver, 300);
    Constants::IS_TWO_PLAYER = false;
    EXPECT_EQ(World::SceneName(), "SelectCharacter");
    EXPECT_EQ(Settings::GetInt("progress_level"), 2);
}

}  // namespace

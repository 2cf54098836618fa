/*
 * Plays level_1 with scripted taps, waits and events, for one player or two, and reads the outcome
 * from panels, HUD texts, bar fills and stored settings. Most tests begin with Enter, which gets
 * past the mission panel; those that need the panel itself or a whole level load the scene on
 * their own. Many checks depend on how much time has passed, so the waits are part of what is
 * tested. Coins sent as events reach the wallet multiplied by five.
 */
#include "core/constants.h"
#include "core/events.h"
#include "core/player/player_stat.h"
#include "platform/input/input.h"
#include "platform/services/settings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/placement.h"
#include "support/journey_test.h"

namespace {

using Constants::TypePlayer;

/// Plays the first level, as a player would, from its mission panel on.
class LevelJourney : public JourneyTest {
protected:
    // The player count is static, so every call sets it, before the scene loads; the default
    // clears what a two-player test left behind. The last wait lets the mission panel go, since it
    // covers the HUD and would swallow the next tap.
    void Enter(bool two_players = false) {
        Constants::IS_TWO_PLAYER = two_players;
        Play(R"(
scene level_1
until 3 active PanelBoost/Panel
wait 0.6
tap PanelBoost/Panel/ButtonPlay
wait 0.6)");
    }

    // Looked up anew at each call and dereferenced at once, so call these only while a level with
    // that player is loaded.
    static PlayerStat& One() { return *PlayerStat::GetPlayerStat_ONE(); }
    static PlayerStat& Two() { return *PlayerStat::GetPlayerStat_TWO(); }
    static float Fill(std::string_view path) { return ObjectAt(path).Get<Image>()->FillAmount(); }
};

TEST_F(LevelJourney, PausesByTheButtonOrTheBackKeyResumesAndRestartsWithTheCoinsKept) {
    Settings::SetInt("MONEY", 20);
    Enter();
    EXPECT_EQ(Play("tap Canvas/ButtonPause\n wait 0.6\n print time-scale\n print active PanelPause/Panel"),
              "0\ntrue\n");
    // Time does not start again with the tap: the scale is still 0 after 0.4 s and back at 1 by
    // 0.6 s. The script's waits go on even while the scale is 0.
    EXPECT_EQ(Play("tap PanelPause/Panel/ButtonPlay\n wait 0.4\n print time-scale\n wait 0.2\n print time-scale"),
              "0\n1\n");

    // The wallet starts at 20 and each coin counts five times: 20 + 3 * 5 = 35.
    Play("send CHMONEY 3");
    EXPECT_EQ(TextAt("Money/Panel/TextMoney"), "35");
    EXPECT_EQ(Play("back\n wait 0.6\n print active PanelPause/Panel"), "true\n");
    Play("tap PanelPause/Panel/ButtonRestartGame");
    // The mission panel has to be seen gone first, or the wait for it below could be met by the
    // one from before the restart.
    ASSERT_TRUE(WaitUntil(3, [] { return !IsActiveAt("Canvas/PanelBoost/Panel") && Settings::GetInt("MONEY") == 35; }));
    EXPECT_TRUE(UntilActive(4, "PanelBoost/Panel")) << "the level begins again";
    EXPECT_EQ(TextAt("Money/Panel/TextMoney"), "35");
    EXPECT_EQ(TextAt("Kills/Panel/TextKill"), "0");
}

TEST_F(LevelJourney, AFallenPlayerContinuesAfterAVideoButNotAfterOneClosedEarly) {
    Enter();
    Play("hurt Stan 100000\n wait 2.4");
    // Brackets the delay: the game over panel is not there 2.4 s after the fall, but comes within
    // the next 0.2 s.
    EXPECT_FALSE(IsActiveAt("PanelGameOver/ImageFade"));
    EXPECT_EQ(Fill("PanelPlayerOne/HealthBar/ImageBackground/ImageHP"), 0);
    ASSERT_TRUE(UntilActive(0.2, "PanelGameOver/ImageFade"));

    Play("wait 0.6\n tap PanelGameOver/ImageFade/ButtonADRestartGame\n wait 0.3\n tap PanelWatchAd/Panel/ButtonAd");
    ASSERT_TRUE(UntilActive(1, "ButtonClose"));
    Play("wait 1\n tap ButtonClose\n wait 1");
    EXPECT_TRUE(One().IsDead());
    EXPECT_TRUE(IsActiveAt("PanelGameOver/ImageFade"));

    // The same taps again, but the video is left to run for 6.5 s with its close button untouched,
    // and this time the player is back with a full bar.
    Play(
        "wait 2\n tap PanelGameOver/ImageFade/ButtonADRestartGame\n wait 0.3\n tap PanelWatchAd/Panel/ButtonAd\n wait "
        "6.5");
    EXPECT_FALSE(One().IsDead());
    EXPECT_FALSE(IsActiveAt("PanelGameOver/ImageFade"));
    EXPECT_EQ(Fill("PanelPlayerOne/HealthBar/ImageBackground/ImageHP"), 1);
}

TEST_F(LevelJourney, TwoPlayersRespawnFromTheSharedPoolUntilBothAreDown) {
    Enter(true);
    EXPECT_FALSE(IsActiveAt("Canvas/ButtonPause"));
    // With two players, both sets of controls sit under PanelPlayerTwo, in PlayerOne and
    // PlayerTwo.
    EXPECT_TRUE(IsActiveAt("PanelPlayerTwo/PlayerTwo/Move"));

    Play("hurt Stan 100000\n wait 1.1");
    EXPECT_TRUE(IsActiveAt("PanelRespawnPlayerOne/Panel"));
    EXPECT_EQ(TextAt("PanelRespawnPlayerOne/Panel/TextLive"), "X 52");
    Play("tap PanelRespawnPlayerOne/Panel/ButtonRespawn\n wait 1.1");
    EXPECT_FALSE(One().IsDead());
    EXPECT_FALSE(IsActiveAt("PanelRespawnPlayerOne/Panel"));

    Play("wait 4\n hurt StanTwo 100000\n wait 1.1");
    EXPECT_TRUE(IsActiveAt("PanelRespawnPlayerTwo/Panel"));
    // One less than the 52 that player one saw, because that respawn was taken from the same pool.
    EXPECT_EQ(TextAt("PanelRespawnPlayerTwo/Panel/TextLive"), "X 51");
    EXPECT_EQ(Fill("PanelPlayerTwo/PlayerTwo/HealthBar/ImageBackground/ImageHP"), 0);
    EXPECT_EQ(Fill("PanelPlayerTwo/PlayerOne/HealthBar/ImageBackground/ImageHP"), 1);

    // Player two is still down and has not respawned, so now both are. Lives left in the pool no
    // longer help: the open respawn panel closes and the game is over.
    Play("hurt Stan 100000\n wait 1.1");
    EXPECT_FALSE(IsActiveAt("PanelRespawnPlayerOne/Panel"));
    EXPECT_FALSE(IsActiveAt("PanelRespawnPlayerTwo/Panel"));
    EXPECT_TRUE(UntilActive(2, "PanelGameOver/ImageFade"));
}

TEST_F(LevelJourney, TwoPlayersShareOneWalletThatTheLevelStores) {
    Settings::SetInt("MONEY", 7);
    Enter(true);
    // 7 + 2 * 5 = 17 coins; the kill is counted once.
    Play("send CHMONEY 2\n send KILL 1");
    EXPECT_EQ(TextAt("PanelPlayerTwo/PlayerOne/Money/Panel/TextMoney"), "17");
    EXPECT_EQ(TextAt("PanelPlayerTwo/PlayerOne/Kills/Panel/TextKill"), "1");
    // The back key opens the pause panel here, as a split screen shows no pause button.
    Play("wait 1\n back\n wait 0.6\n tap PanelPause/Panel/ButtonRestartGame");
    ASSERT_TRUE(UntilActive(4, "PanelBoost/Panel"));
    EXPECT_EQ(Settings::GetInt("MONEY"), 17);
    EXPECT_EQ(Settings::GetInt("KILL_ALL"), 1);
}

// Player one's camera is turned a quarter turn one way and player two's the other, so the monitor's right is up the
// floor for one and down it for the other.
TEST_F(LevelJourney, InASplitScreenAKeyWalksItsPlayerTheWayItPointsOnTheMonitor) {
    Enter(true);
    const Vec2 one = One().Owner().Position();
    const Vec2 two = Two().Owner().Position();
    HoldKey("D");
    HoldKey("Right");
    Wait(0.5);
    HoldKey("D", false);
    HoldKey("Right", false);
    const Vec2 one_moved = One().Owner().Position() - one;
    const Vec2 two_moved = Two().Owner().Position() - two;
    EXPECT_GT(one_moved.y, 1);
    EXPECT_LT(std::abs(one_moved.x), 0.2f);
    EXPECT_LT(two_moved.y, -1);
    EXPECT_LT(std::abs(two_moved.x), 0.2f);
}

TEST_F(LevelJourney, InASplitScreenBothPlayersWalkAndFireWithThreeFingersAtOnce) {
    Enter(true);
    const auto middle = [](std::string_view path) { return Placement::Of(ObjectAt(path))->Middle(); };
    const Vec2 stick = middle("PanelPlayerTwo/PlayerOne/Move");
    const Vec2 one = One().Owner().Position();
    Input::Post(FingerEvent{1, FingerEvent::Phase::Down, stick});
    Input::Post(FingerEvent{2, FingerEvent::Phase::Down, middle("PanelPlayerTwo/PlayerOne/ButtonFire")});
    Input::Post(FingerEvent{3, FingerEvent::Phase::Down, middle("PanelPlayerTwo/PlayerTwo/ButtonFire")});
    // A frame between the press and the drag, so that the stick is already held when its finger
    // moves.
    Frames(1);
    Input::Post(FingerEvent{1, FingerEvent::Phase::Move, stick + Vec2(0, 100)});
    Wait(0.5);
    EXPECT_GT(Distance(One().Owner().Position(), one), 1);
    // 30/120 is the text of a weapon that has not been fired, so any other text shows that the
    // shots came.
    EXPECT_NE(TextAt("PanelPlayerTwo/PlayerOne/Weapon/TextAmmo"), "30/120");
    EXPECT_NE(TextAt("PanelPlayerTwo/PlayerTwo/Weapon/TextAmmo"), "30/120");
    for (FingerId finger : {1, 2, 3}) Input::Post(FingerEvent{finger, FingerEvent::Phase::Up, stick});
}

TEST_F(LevelJourney, TheMissionsBoostsDoubleTheCoinsShowInTheStripAndLeaveTheHudFree) {
    // Enter would close the mission panel, and the boosts are bought on it.
    Play("scene level_1\n until 3 active PanelBoost/Panel\n wait 1.1");
    EXPECT_EQ(TextAt("PanelBoost/Panel/TextMission"), "MISSION-1");
    Tap("PanelBoost/Panel/ButtonBoostMoney");
    EXPECT_FALSE(IsInteractableAt("PanelBoost/Panel/ButtonBoostMoney"));
    EXPECT_TRUE(IsInteractableAt("PanelBoost/Panel/ButtonBoostDamage"));
    Play("wait 1.1\n tap PanelBoost/Panel/ButtonBoostDamage");
    EXPECT_TRUE(IsActiveAt("PanelPlayerOne/Buffs/Panel/Slot1"));
    EXPECT_TRUE(ObjectAt("PanelPlayerOne/Buffs/Panel/Slot0").Get<Image>()->IsEnabled());
    EXPECT_TRUE(ObjectAt("PanelPlayerOne/Buffs/Panel/Slot1").Get<Image>()->IsEnabled());
    // Two boosts fill the first two slots in order, so the third stays empty.
    EXPECT_FALSE(ObjectAt("PanelPlayerOne/Buffs/Panel/Slot2").Get<Image>()->IsEnabled());

    const std::string ammo = TextAt("PanelPlayerOne/Weapon/TextAmmo");
    Tap("PanelPlayerOne/Weapon/ButtonWeaponsChange");
    // The same tap changes the weapon once the panel is gone, so an unchanged text here means that
    // the panel caught it.
    EXPECT_EQ(TextAt("PanelPlayerOne/Weapon/TextAmmo"), ammo) << "the mission panel covers the HUD";
    Play("tap PanelBoost/Panel/ButtonPlay\n wait 0.6\n tap PanelPlayerOne/Weapon/ButtonWeaponsChange\n wait 0.1");
    EXPECT_NE(TextAt("PanelPlayerOne/Weapon/TextAmmo"), ammo);

    Play("send CHMONEY 1");
    // 1 * 2 * 5 = 10, from an empty wallet.
    EXPECT_EQ(TextAt("Money/Panel/TextMoney"), "10") << "twice, and five times in every level";
}

TEST_F(LevelJourney, TheSuperWeaponButtonFiresAFullGaugeAndDamageFillsItAgain) {
    Enter();
    // Declared before the subscription, so that it outlives the callback that writes to it.
    std::vector<TypePlayer> fired;
    const Subscription listening =
        events::SuperWeaponActivate.Listen([&fired](TypePlayer player, int) { fired.push_back(player); });
    constexpr std::string_view kGauge = "PanelPlayerOne/ButtonSuperWeapon/Red";
    // The fill shows what is still missing: 0 is a gauge ready to fire, 1 one that has just been
    // spent.
    EXPECT_EQ(Fill(kGauge), 0);
    Play("tap PanelPlayerOne/ButtonSuperWeapon/ButtonSuperWeaponActivate\n wait 0.1");
    EXPECT_EQ(fired, std::vector{TypePlayer::PLAYERONE});
    EXPECT_EQ(Fill(kGauge), 1);

    Play("wait 10.1");
    events::Dmg.Broadcast(500);
    // 500 of 2000 damage takes a quarter off the full fill: 1 - 500 / 2000 = 0.75. A gauge that is
    // not down to 0 ignores the tap that follows, so the count of shots stays at one.
    EXPECT_FLOAT_EQ(Fill(kGauge), 0.75f) << "the first level's gauge holds 2000";
    Play("tap PanelPlayerOne/ButtonSuperWeapon/ButtonSuperWeaponActivate");
    EXPECT_EQ(fired.size(), 1u);
}

// The bot plays by the sticks and the HUD's taps alone, as a player would.
TEST_F(LevelJourney, TheFirstLevelIsPlayedToItsEndWithTheHudCountingAlong) {
    Settings::SetInt("MONEY", 10);
    Play("scene level_1");
    int kills = 0;
    int coins = 0;
    std::vector<Subscription> counting;
    // Counts the same events that the HUD gets, so its texts can be checked against whatever the
    // bot happened to do.
    counting.push_back(events::KILL.Listen([&kills](int kill) { kills += kill; }));
    counting.push_back(events::CHMONEY.Listen([&coins](int money) { coins += money; }));
    const auto shows_message = [] { return IsActiveAt("TextBrifing") && TextAt("TextBrifing") == "MISSION COMPLETE"; };
    // Ends at the message or after 900 turns of the bot, so the message has to be checked once
    // more below.
    for (int second = 0; second < 900 && !shows_message(); ++second) Play("bot 1");
    ASSERT_TRUE(shows_message());
    EXPECT_GT(kills, 20);
    EXPECT_EQ(TextAt("Kills/Panel/TextKill"), std::to_string(kills));
    // The events carry coins before the factor: 30 of them would show as 10 + 30 * 5 = 160.
    EXPECT_EQ(TextAt("Money/Panel/TextMoney"), std::to_string(10 + coins * 5)) << "every coin counts five times";
    Play("wait 4.2");
    // The fallback is 1, so only a stored step to the second level passes.
    EXPECT_EQ(Settings::GetInt("progress_level", 1), 2);
}

}  // namespace

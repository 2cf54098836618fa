/*
 * Checks the bars for health, reload and an enemy's health against the real stats, weapons and
 * events behind them. Each test enters the arena with a chosen magazine and reserve, builds the
 * bars on a canvas, and compares fills and colours as frames pass. A time scale of 0 separates
 * what follows game time from what goes on in a pause, since frames still run then.
 */
#include "core/events.h"
#include "platform/scene/time.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "support/arena_test.h"

namespace {

class Bars : public ArenaTest {
protected:
    /// Stan in the arena as `EnterWithMip350` has him, and player one's bars on a canvas.
    void EnterWith(int loaded, int reserve) {
        EnterWithMip350(loaded, reserve);
        m_hud = &Make(R"(
components: { Canvas: {} }
children:
  HealthBar: { base: Prefabs/Hud/HealthBar }
  Weapon: { base: Prefabs/Hud/WeaponPanel }
  EnemyHealth: { base: Prefabs/Hud/EnemyHealth })");
        Wait(0.2);
    }

    Image& HealthFill() const { return m_hud->Require<Image>("HealthBar/ImageBackground/ImageHP"); }
    Image& ReloadFill() const { return m_hud->Require<Image>("Weapon/ReloadBar/ImageReload"); }
    Image& EnemyFill() const { return m_hud->Require<Image>("EnemyHealth/ImageBackground/ImageHP"); }
    Image& EnemyBack() const { return m_hud->Require<Image>("EnemyHealth/ImageBackground"); }
    std::string AmmoShown() const { return m_hud->Require<Text>("Weapon/TextAmmo").GetText(); }

    // Null until EnterWith has run, so the accessors above may be used only after it.
    Object* m_hud = nullptr;
};

TEST_F(Bars, HealthFollowsTheStatEvenInAPauseAndIsEmptyWithoutAMaximum) {
    EnterWith(30, 100);
    EXPECT_FLOAT_EQ(HealthFill().FillAmount(), 1);
    Time::SetScale(0);
    Stats().m_health.SetCurrValue(Stats().m_health.Value() / 4);
    Frames(1);
    EXPECT_FLOAT_EQ(HealthFill().FillAmount(), 0.25f);

    // With a maximum of 0 the share of health left has no value, and the bar must come out empty.
    Stats().m_health.SetBaseValue(0);
    Frames(1);
    EXPECT_EQ(HealthFill().FillAmount(), 0);
}

TEST_F(Bars, AReloadFillsTheBarInRedAndTheMagazineShowsOnceItEnds) {
    EnterWith(15, 100);
    EXPECT_FLOAT_EQ(ReloadFill().FillAmount(), 0.5f);
    EXPECT_EQ(AmmoShown(), "15/100");

    // Half of the 1.3 s reload. The tolerance of 0.03 is a little over two frames, each of which
    // adds about 0.013.
    Play("send Pl1Reload\n wait 0.65");
    EXPECT_EQ(ReloadFill().GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_NEAR(ReloadFill().FillAmount(), 0.5f, 0.03f);

    Time::SetScale(0);
    // Longer than the 0.65 s still to go, so a reload that ignored the pause would have ended.
    Wait(1);
    EXPECT_NEAR(ReloadFill().FillAmount(), 0.5f, 0.03f) << "a pause holds the reload";
    Time::SetScale(1);

    EXPECT_TRUE(WaitUntil(1, [&] { return ReloadFill().GetColor() == kWhite; }));
    EXPECT_FLOAT_EQ(ReloadFill().FillAmount(), 1);
    // The 15 missing rounds came out of the reserve: 100 - 15 = 85.
    EXPECT_EQ(AmmoShown(), "30/85");

    Play("send NextWeapons 0\n wait 0.1");
    EXPECT_EQ(ReloadFill().FillAmount(), 0) << "bare hands";
    EXPECT_EQ(AmmoShown(), "-/-");
}

TEST_F(Bars, AnEnemysHealthShowsAtOnceAndFadesAwayInFifteenStepsOfGameTime) {
    EnterWith(30, 100);
    EXPECT_EQ(EnemyFill().GetColor().a, 0);

    // Health below zero would be a share of -5 / 40 = -0.125, but the bar stops at empty.
    events::EHP.Broadcast(-5, 40);
    EXPECT_EQ(EnemyFill().FillAmount(), 0);
    EXPECT_EQ(EnemyFill().GetColor().a, 1);
    EXPECT_EQ(EnemyBack().GetColor().a, 1);
    Wait(1.5);
    events::EHP.Broadcast(30, 40);
    EXPECT_FLOAT_EQ(EnemyFill().FillAmount(), 0.75f);
    EXPECT_EQ(EnemyFill().GetColor().a, 1) << "a new hit begins the fade again";

    std::vector<float> alphas;
    for (int frame = 0; frame < 200; ++frame, Frames(1)) {
        const float alpha = EnemyBack().GetColor().a;
        // Notes alpha only when it changes: the first 1 and fifteen drops of 0.2 / 3, or 1/15,
        // make sixteen values.
        if (alphas.empty() || alphas.back() != alpha) alphas.push_back(alpha);
    }
    ASSERT_EQ(alphas.size(), 16u);
    EXPECT_NEAR(alphas[1], 1 - 0.2f / 3, 1e-5f);
    EXPECT_EQ(alphas.back(), 0);

    events::EHP.Broadcast(10, 40);
    Time::SetScale(0);
    // Longer than the 200 frames, about 3.3 s, in which the whole fade ran above.
    Wait(5);
    EXPECT_EQ(EnemyFill().GetColor().a, 1) << "a pause holds the fade";
}

TEST_F(Bars, AnEnemyWithoutAMaximumShowsAnEmptyBar) {
    EnterWith(30, 100);
    events::EHP.Broadcast(10, 0);
    EXPECT_EQ(EnemyFill().FillAmount(), 0);
}

}  // namespace

/*
 * Raises the rate-us panel in a running level and checks its effect on the time scale, its own
 * visibility and the analytics record. Both tests send RateUsShow by script, let the panel come
 * in, then answer by tap or key. The record is compared as a whole, so an extra report fails just
 * as a missing one does.
 */
#include "platform/scene/time.h"
#include "support/journey_test.h"
#include "support/player_files.h"

namespace {

/// The rate-us panel in a level, whose reports can be read.
using RateUs = WithPlayerFiles<JourneyTest>;

TEST_F(RateUs, StopsTheGameTillItHasFadedOutOrAtOnceForARatingAndTakesEnter) {
    StartLevel("level_1");
    Play("send RateUsShow\nwait 0.6");
    EXPECT_EQ(Time::Scale(), 0);
    Tap("PanelRateUs/ImageFade/ButtonBack");
    // The two waits straddle the end of the fade: frozen after 0.4 s, running and gone after 0.6
    // s.
    Wait(0.4);
    EXPECT_EQ(Time::Scale(), 0) << "no, thanks: the game waits for the fade-out";
    Wait(0.2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsActiveAt("PanelRateUs/ImageFade"));

    Play("send RateUsShow\nwait 0.6");
    Strike("Enter");
    Frames(1);
    EXPECT_EQ(Time::Scale(), 1) << "a rating lets the game run at once";
    EXPECT_TRUE(IsActiveAt("PanelRateUs/ImageFade"));
    Wait(0.6);
    EXPECT_FALSE(IsActiveAt("PanelRateUs/ImageFade"));
    EXPECT_EQ(Analytics(), "Nlevel_1\nRate_NO\nRate_YES\n");
}

TEST_F(RateUs, LeavesTheBackKeyToThePauseAndStaysOpenBehindIt) {
    StartLevel("level_1");
    Play("send RateUsShow\nwait 0.6");
    Back();
    Wait(0.6);
    EXPECT_TRUE(IsActiveAt("PanelPause/Panel")) << "the back key pauses";
    EXPECT_TRUE(IsActiveAt("PanelRateUs/ImageFade")) << "and is no answer to the question";
    EXPECT_EQ(Analytics(), "Nlevel_1\n");

    // Enter would rate the game if it reached the question, so the final record must hold no
    // Rate_YES.
    Strike("Enter");
    Wait(0.6);
    EXPECT_FALSE(IsActiveAt("PanelPause/Panel")) << "Enter played on";
    EXPECT_EQ(Time::Scale(), 0) << "and the question is still open, unanswered";
    Tap("PanelRateUs/ImageFade/ButtonBack");
    Wait(0.6);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Analytics(), "Nlevel_1\nRate_NO\n");
}

}  // namespace

#include "platform/scene/time.h"
#include "support/journey_test.h"

namespace {

using RateUs = JourneyTest;

TEST_F(RateUs, StopsTheGameTillItHasFadedOutOrAtOnceForARatingAndTakesItsKeys) {
    StartLevel("level_1");
    Play("send RateUsShow\nwait 0.6");
    EXPECT_EQ(Time::Scale(), 0);
    Back();
    Wait(0.4);
    EXPECT_EQ(Time::Scale(), 0) << "no, thanks: the game waits for the fade-out";
    Wait(0.2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsActiveAt("PanelRateUs/ImageFade"));
    EXPECT_FALSE(IsActiveAt("PanelPause/Panel")) << "the back key declined, and did not pause";

    Play("send RateUsShow\nwait 0.6");
    Strike("Enter");
    Frames(1);
    EXPECT_EQ(Time::Scale(), 1) << "a rating lets the game run at once";
    EXPECT_TRUE(IsActiveAt("PanelRateUs/ImageFade"));
    Wait(0.6);
    EXPECT_FALSE(IsActiveAt("PanelRateUs/ImageFade"));
}

}  // namespace

/*
 * Plays level_1 to check when a rewarded video can be shown, when it pays and which clock its
 * waits follow. The tests count calls of the reward callback and look for the RewardedVideo object
 * on the screen.
 */
#include "ads/ads_manager.h"

#include "platform/scene/time.h"
#include "platform/services/settings.h"
#include "support/journey_test.h"

namespace {

using RewardedVideos = JourneyTest;

TEST_F(RewardedVideos, WithoutALoadedVideoNothingShowsAndTheAskerIsToldSo) {
    LoadScene("level_1");
    ADS_manager& ads = *ADS_manager::Instance();
    ASSERT_FALSE(ADS_manager::HasVideo()) << "a video loads in half a second, not at once";
    int rewards = 0;
    EXPECT_FALSE(ads.ShowRewardedVideo([&] { ++rewards; }));
    Wait(0.1);
    EXPECT_FALSE(IsActiveAt("RewardedVideo"));

    ASSERT_TRUE(WaitUntil(2, [] { return ADS_manager::HasVideo(); }));
    EXPECT_TRUE(ads.ShowRewardedVideo([&] { ++rewards; }));
    Wait(0.1);
    EXPECT_TRUE(IsActiveAt("RewardedVideo"));
    // Nobody taps the close button here, so the video has to end by itself within 8 seconds.
    ASSERT_TRUE(WaitUntil(8, [] { return !IsActiveAt("RewardedVideo"); }));
    EXPECT_EQ(rewards, 1) << "watched to its end, it pays once";
}

TEST_F(RewardedVideos, ARewardWhosePanelIsGoneIsDropped) {
    LoadScene("level_1");
    ASSERT_TRUE(WaitUntil(2, [] { return ADS_manager::HasVideo(); }));
    int rewards = 0;
    Object& panel = ObjectAt("PanelWatchAd");
    // The reward is tied to a component of the panel. The panel is destroyed while the video is
    // still to run, so the callback has lost its owner when the end comes.
    ADS_manager::ShowVideoFor(*panel.Components().front(), [&] { ++rewards; });
    panel.Destroy();
    Wait(0.1);
    ASSERT_TRUE(IsActiveAt("RewardedVideo"));
    ASSERT_TRUE(WaitUntil(8, [] { return !IsActiveAt("RewardedVideo"); }));
    EXPECT_EQ(rewards, 0);
}

TEST_F(RewardedVideos, GameTimeStandsStillUnderAVideoAndTheNextOneIsAskedForTwoSecondsOfItAfter) {
    Settings::SetInt("result_gdpr_sdk", 1);
    LoadScene("level_1");
    EXPECT_TRUE(Logged("extras: npa=1"));
    Settings::SetInt("result_gdpr_sdk", 0);  // an answer given now counts from the next run
    ASSERT_TRUE(WaitUntil(2, [] { return ADS_manager::HasVideo(); }));

    ASSERT_TRUE(ADS_manager::Instance()->ShowRewardedVideo({}));
    const double shown = Time::Now();
    Wait(1);
    EXPECT_EQ(Time::Now(), shown);
    // Game time is stopped before the video closes, or the wait for the next one would begin at
    // once.
    Time::SetScale(0);
    Tap("RewardedVideo/ButtonClose");
    Wait(3);
    EXPECT_FALSE(ADS_manager::HasVideo()) << "the wait for the next video stands still with the game";

    Time::SetScale(1);
    // Stops just short of the two seconds. The remaining 0.1 and the half second of loading make
    // 0.6, which the limit of 0.7 covers.
    Wait(1.9);
    EXPECT_FALSE(ADS_manager::HasVideo());
    EXPECT_TRUE(WaitUntil(0.7, [] { return ADS_manager::HasVideo(); }));
    // A new request that had read the changed answer would have logged this.
    EXPECT_FALSE(Logged("extras: none"));
}

}  // namespace

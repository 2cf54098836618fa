/*
 * Opens the safe's money panel through its event and checks the offer's text, the moment of
 * payment and the frozen time scale. The event carries the sum and a callback that pays it, so the
 * tests can watch the payment without a real safe.
 */
#include "core/events.h"
#include "platform/scene/time.h"
#include "platform/services/settings.h"
#include "support/journey_test.h"

namespace {

using SafeMoney = JourneyTest;

TEST_F(SafeMoney, OffersTheSumAsShownAndPaysItOnceTheGameRunsAgain) {
    Settings::SetString("Languages", "German");
    LoadScene("level_1");
    Wait(1.1);  // till the scene has faded in
    // Records the scale at each payment, so one comparison with {1} proves both that it paid once
    // and that the game was running by then.
    std::vector<float> paid_at_scale;
    events::PanelSafeMoney.Broadcast(1250, [&] { paid_at_scale.push_back(Time::Scale()); });
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(TextAt("PanelSafeMoney/Panel/TextMoney"), "1250");

    Wait(1.1);
    Tap("PanelSafeMoney/Panel/ButtonAD");
    const std::string offer = TextAt("PanelWatchAd/Panel/TextInfo");
    EXPECT_TRUE(offer.starts_with("Sieh dir ein Video an")) << offer;
    EXPECT_TRUE(offer.ends_with(" 1250 gold.")) << "the unit is the game's own: " << offer;
    Wait(0.3);
    Tap("PanelWatchAd/Panel/ButtonAd");
    ASSERT_TRUE(WaitUntil(8, [&] { return !paid_at_scale.empty(); }));
    EXPECT_EQ(paid_at_scale, std::vector<float>{1});
}

TEST_F(SafeMoney, StaysFrozenWhenAPauseOverItEnds) {
    LoadScene("level_1");
    Wait(1.1);
    events::PanelSafeMoney.Broadcast(10, {});
    // The pause opens and closes over the panel. Its end must not set the scale back to 1 while
    // the panel still needs 0.
    Play("wait 1.1\nback\nwait 0.6\ntap PanelPause/Panel/ButtonPlay\nwait 0.6");
    EXPECT_FALSE(IsActiveAt("PanelPause/Panel"));
    EXPECT_EQ(Time::Scale(), 0) << "the safe's panel is still open";
    Play("tap PanelSafeMoney/Panel/ButtonExit\nwait 1.1");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace

/*
 * Checks that a chest gives its weapon once and that a safe pays once, by walking player one to
 * them in the furniture scene and pressing the action button. The tests listen on the event bus
 * for offers, payments and zone entries, and compare these with the images, the panels and the
 * stored settings. A move needs a physics step before the zone notices it, so a short wait comes
 * between moving and pressing.
 */
#include "core/events.h"
#include "core/items/weapon_item.h"
#include "level/props/furniture_test.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/sprite.h"
#include "platform/services/settings.h"
#include "ui/hud/manager_money.h"
#include "ui/panels/panel_weapon_take_ok.h"

namespace {

using Chests = FurnitureTest;

class Safes : public FurnitureTest {
protected:
    // A failed ASSERT returns from this helper only; the calling test runs on.
    void CloseThePanel() {
        ASSERT_TRUE(UntilActive(2, "PanelSafeMoney/Panel"));
        Wait(1);
        Tap("PanelSafeMoney/Panel/ButtonExit");
        ASSERT_TRUE(UntilActive(2, "PanelSafeMoney/Panel", false));
    }
};

constexpr Vec2 kAtChest{4.5f, 9.2f};
constexpr Vec2 kAtSafe{11.5f, 9.2f};
constexpr Vec2 kAway{8.5f, 4};

const std::string& ImageOf(std::string_view path) { return ObjectAt(path).Get<Sprite>()->Image()->Name(); }

TEST_F(Chests, GiveTheirWeaponOnceAndStandOpenInEveryLaterRun) {
    Enter();
    std::vector<WeaponItem*> found;
    int entries = 0;
    int exits = 0;
    const Subscription finding = events::PanelWeaponTakeOk.Listen([&](WeaponItem* item) { found.push_back(item); });
    const Subscription entering = events::PlEntry.Listen([&] { ++entries; });
    const Subscription leaving = events::PlExit.Listen([&] { ++exits; });
    EXPECT_TRUE(IsActiveAt("ChestHint"));
    EXPECT_EQ(ImageOf("furniture/Chest"), "furniture/chest/closed");

    MovePlayer(kAtChest);
    Wait(0.1);
    EXPECT_EQ(entries, 1);
    PressActivate();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->Name(), "Bloodhound");
    // The fallback of 1 differs from the expected 0, so a key that was never written fails as
    // well.
    EXPECT_EQ(Settings::GetInt("Bloodhoundhide", 1), 0);
    EXPECT_EQ(exits, 1) << "the button stayed";
    EXPECT_EQ(ImageOf("furniture/Chest"), "furniture/chest/open");
    EXPECT_TRUE(UntilActive(1, "PanelWeaponTakeOk/Panel")) << "the level showed no weapon";
    PressActivate();
    EXPECT_EQ(found.size(), 1u);

    // The counters live on across the second load, so unchanged totals mean that the opened chest
    // offers and gives nothing more.
    Enter();
    EXPECT_FALSE(IsActiveAt("ChestHint"));
    EXPECT_EQ(ImageOf("furniture/Chest"), "furniture/chest/open");
    MovePlayer(kAtChest);
    Wait(0.1);
    PressActivate();
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(found.size(), 1u);
}

TEST_F(Safes, PayTheirSumOnceAndOfferItAgainUntilThen) {
    ManagerMoney::MONEY_5X = 5;
    Enter();
    std::vector<int> offers;
    std::vector<int> paid;
    Callback<> pay;
    int entries = 0;
    const Subscription offering = events::PanelSafeMoney.Listen([&](int offer, Callback<> payment) {
        offers.push_back(offer);
        pay = std::move(payment);
    });
    const Subscription paying = events::CHMONEY.Listen([&](int amount) { paid.push_back(amount); });
    const Subscription entering = events::PlEntry.Listen([&] { ++entries; });

    MovePlayer(kAtSafe);
    Wait(0.1);
    PressActivate();
    ASSERT_EQ(offers.size(), 1u);
    // Integer division drops a remainder, which the next check catches: an offer of 4003 would
    // give 800, and 5 * 800 is 4000.
    const int sum = offers[0] / 5;
    EXPECT_EQ(offers[0], 5 * sum);
    EXPECT_TRUE((sum >= 800 && sum < 1200) || (sum >= 1600 && sum < 2400 && sum % 2 == 0)) << sum;
    CloseThePanel();

    MovePlayer(kAway);
    Wait(0.1);
    MovePlayer(kAtSafe);
    Wait(0.1);
    PressActivate();
    ASSERT_EQ(offers.size(), 2u) << "a refused offer is made again";
    EXPECT_EQ(offers[1], offers[0]);

    // The kept callback is called twice, and a single entry in paid shows that the second call
    // pays nothing. The amount is the sum without the factor of five.
    pay();
    pay();
    EXPECT_EQ(paid, std::vector<int>{sum});
    EXPECT_EQ(ImageOf("furniture/Safe"), "furniture/safe/open");
    CloseThePanel();
    PressActivate();
    MovePlayer(kAway);
    Wait(0.1);
    MovePlayer(kAtSafe);
    Wait(0.1);
    PressActivate();
    EXPECT_EQ(offers.size(), 2u) << "a paid safe offered more";
    // The first arrival and the return count; coming back to the paid safe does not.
    EXPECT_EQ(entries, 2);
    ManagerMoney::MONEY_5X = 1;
}

TEST_F(Safes, PayAfterTheVideoInTheSafePanel) {
    Enter();
    std::vector<int> paid;
    const Subscription paying = events::CHMONEY.Listen([&](int amount) { paid.push_back(amount); });
    MovePlayer(kAtSafe);
    Wait(0.1);
    PressActivate();
    ASSERT_TRUE(UntilActive(2, "PanelSafeMoney/Panel"));
    const int offer = std::stoi(TextAt("PanelSafeMoney/Panel/TextMoney"));
    Wait(1);
    Tap("PanelSafeMoney/Panel/ButtonAD");
    Wait(1);
    Tap("PanelWatchAd/Panel/ButtonAd");
    ASSERT_TRUE(WaitUntil(10, [&] { return !paid.empty(); })) << "the video paid nothing";
    EXPECT_EQ(paid.size(), 1u);
    // This equality holds for a wallet that was empty before the payment.
    EXPECT_EQ(TextAt("Money/Panel/TextMoney"), std::to_string(offer)) << "the wallet takes what was offered";
    ManagerMoney::MONEY_5X = 1;
}

}  // namespace

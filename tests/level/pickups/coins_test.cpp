/*
 * Checks coins and bonuses from the throw to the payment. Payments are observed through the money
 * event and the floating text, while thrown objects are counted by the template they came from.
 * Random throws are repeated many times and held to a range instead of an exact number, and the
 * pickups are cleared between the cases so that each count starts at zero.
 */
#include <fmt/core.h>

#include "level/pickups/bonus_throw.h"
#include "level/pickups/money_bonus.h"
#include "level/pickups/money_throw.h"
#include "platform/resources/fields.h"
#include "platform/resources/template.h"
#include "platform/scene/pool.h"
#include "support/two_rooms_test.h"
#include "ui/hud/manager_money.h"

namespace {

using Kind = MoneyThrow::NameMoney;

/// The players stand at (12, 8) and (13.2, 8).
class Coins : public TwoRoomsTest {
protected:
    // The multipliers are static and outlive the fixture, so they are put back here; otherwise
    // later tests in the same process would be paid at this test's rates.
    ~Coins() override {
        ManagerMoney::MONEY_2X = 1;
        ManagerMoney::MONEY_5X = 1;
    }

    // Compares the template an object was made from and not its name. Objects without a template
    // are skipped, and so are those that are inactive.
    static int CountOf(std::string_view resource) {
        return static_cast<int>(std::ranges::count_if(World::ActiveObjects(), [&](const Object* object) {
            return object->Origin() && object->Origin()->ResourceName() == resource;
        }));
    }
};

TEST_F(Coins, EveryKindHasItsTemplateAndIsWorthMoreThanTheLast) {
    Enter();
    std::vector<int> paid;
    m_subscriptions.push_back(events::CHMONEY.Listen([&](int money) { paid.push_back(money); }));
    for (const Kind kind : {Kind::BRONZE, Kind::COPPER, Kind::SILVER, Kind::GOLD, Kind::PLATINUM, Kind::ALMAZY_1,
                            Kind::ALMAZY_2, Kind::ALMAZY_3}) {
        const Template* coin = MoneyThrow::PreloadMoney::Instance()->GetPrefabMoney(kind);
        ASSERT_TRUE(coin);
        SCOPED_TRACE(coin->ResourceName());
        // Taken before the coin is laid, with 0 for the first kind, so even bronze must pay
        // something and each later kind strictly more.
        const int earlier = paid.empty() ? 0 : paid.back();
        Place(coin->ResourceName(), {30, 4});
        Player().Owner().SetPosition({30, 4});
        Wait(0.5);
        // The player goes back so that the next coin is laid out of his reach and collected by a
        // fresh approach.
        Player().Owner().SetPosition({12, 8});
        Wait(0.2);
        ASSERT_FALSE(paid.empty());
        EXPECT_GT(paid.back(), earlier);
    }
    // Eight coins, eight payments: no coin may pay twice or fail to pay.
    EXPECT_EQ(paid.size(), 8u);
}

TEST_F(Coins, FlyToTheFirstPlayerAndShowWhatTheWalletGets) {
    Constants::IS_TWO_PLAYER = true;
    Enter();
    // The event carries the bare 3, while the text shows 3 * 2 * 5 = 30.
    ManagerMoney::MONEY_2X = 2;
    ManagerMoney::MONEY_5X = 5;
    std::vector<int> paid;
    std::vector<std::string> shown;
    m_subscriptions.push_back(events::CHMONEY.Listen([&](int money) { paid.push_back(money); }));
    m_subscriptions.push_back(events::TxGL.Listen([&](Vec2, std::string_view text) { shown.emplace_back(text); }));
    const Object& coin = Make(R"({ base: Prefabs/Bonus/Money/MoneyBronze, position: [12, 4],
                                   components: { MoneyBonus: { m_money: 3, m_speed_move: 2 } } })");
    Frames(1);
    // Player one comes within two units for a moment, which sets the coin after him. He then moves
    // far off and player two is put half a unit from it, so movement towards smaller x shows that
    // it still follows player one.
    Player().Owner().SetPosition({12, 6});
    Frames(2);
    Player().Owner().SetPosition({4, 16});
    PlayerStat::GetPlayerStat_TWO()->Owner().SetPosition({12.5f, 4});
    Wait(0.5);
    EXPECT_LT(coin.Position().x, 12);
    // The way to (4, 16) is about 14.4 units, some 7.2 s at speed 2, so 12 s leaves ample room.
    EXPECT_TRUE(WaitUntil(12, [&] { return !paid.empty(); }));
    EXPECT_EQ(paid, std::vector{3});
    EXPECT_EQ(shown, std::vector<std::string>{"30"});
    EXPECT_FALSE(coin.IsActive());
}

TEST_F(Coins, ADeathThrowsOneBronzeCoinAtLeastAndTheBonusByItsChance) {
    Enter();
    Object& none = Make("{ position: [30, 4], components: { MoneyThrow: { m_max_bronze: 0, m_max_silver: 0 } } }");
    none.Get<MoneyThrow>()->TrowMoney();
    Object& one = Make("{ position: [30, 14], components: { MoneyThrow: { m_max_bronze: 1, m_max_silver: 0 } } }");
    one.Get<MoneyThrow>()->TrowMoney();
    // One coin from each thrower: a maximum of 0 still yields one bronze. The count of all money
    // below equals this, so no silver was thrown.
    EXPECT_EQ(CountOf("Prefabs/Bonus/Money/MoneyBronze"), 2);
    EXPECT_EQ(World::FindAll<MoneyBonus>().size(), 2u);

    struct Case {
        int chances;
        int fewest, most;
    };
    constexpr int kDeaths = 1000;
    // The ends are certain: -1 never throws and 99 always does. For 2 the draw is random, so 1000
    // deaths must give between 15 and 50, or 1.5 to 5 in a hundred.
    for (const Case c : {Case{-1, 0, 0}, {2, 15, 50}, {99, kDeaths, kDeaths}}) {
        Object& thrower =
            Make(fmt::format("{{ position: [36, 10], components: {{ BonusThrow: {{ m_bonus: Prefabs/Bonus/BuffSpeed, "
                             "m_chances: {} }} }} }}",
                             c.chances));
        for (int i = 0; i < kDeaths; ++i) thrower.Get<BonusThrow>()->TrowBonus();
        const int thrown = CountOf("Prefabs/Bonus/BuffSpeed");
        EXPECT_GE(thrown, c.fewest) << c.chances;
        EXPECT_LE(thrown, c.most) << c.chances;
        for (Object* pickup : World::ActiveObjects()) {
            if (pickup->Origin() && pickup->Origin()->ResourceName() == "Prefabs/Bonus/BuffSpeed") {
                // The small extra allows for float rounding at the very edge of the 1.2 radius.
                EXPECT_LE(Distance(pickup->Position(), {36, 10}), 1.2f + 1e-4f);
                // Without this the pickups of one case would be counted in the next, and the last
                // one expects exactly 1000.
                Pool::Despawn(*pickup);
            }
        }
    }
}

}  // namespace

/*
 * Hands buffs to the players, through pickups or straight through a BuffManager, and checks what
 * they change, how long they last and which slot they take. A buff is one shared object out of the
 * Catalogue, so its slot number and time left can be read from the same object that was given to
 * the manager. Effects are read as values of PlayerStat or as the static money factors of
 * ManagerMoney. EnterWith comes first in each test, since it settles the number of players before
 * the level loads.
 */
#include "level/buffs/buff.h"
#include "level/buffs/buff_effect.h"
#include "level/buffs/buff_manager.h"
#include "platform/resources/catalogue.h"
#include "platform/scene/time.h"
#include "support/two_rooms_test.h"
#include "ui/hud/manager_money.h"

namespace {

using Constants::TypePlayer;

/// Buffs on the players of the two rooms, who stand at (12, 8) and (13.2, 8).
class Buffs : public TwoRoomsTest {
protected:
    static constexpr Vec2 kSpot{12, 4};

    void EnterWith(bool two_players) {
        // These are static and outlast a test, so what an earlier one left behind is overwritten
        // before the level loads.
        Constants::IS_TWO_PLAYER = two_players;
        ManagerMoney::MONEY_2X = 1;
        ManagerMoney::MONEY_5X = 1;
        Enter();
    }

    static Buff& Named(std::string_view name) { return *Catalogue::Find<Buff>(name); }
    static PlayerStat& Two() { return *PlayerStat::GetPlayerStat_TWO(); }
    static BuffManager& Manager(PlayerStat& player) { return *player.Owner().Get<BuffManager>(); }

    /// Player one walks onto a pickup of Prefabs/Bonus.
    void Take(std::string_view pickup) {
        // The spot lies four units from where player one stands, so the pickup is not touched too
        // soon. One frame lets it settle and two let the contact work; then he goes back, so that
        // the next pickup does not appear under his feet.
        Place("Prefabs/Bonus/" + std::string(pickup), kSpot);
        Frames(1);
        const Vec2 from = Player().Owner().Position();
        Player().Owner().SetPosition(kSpot);
        Frames(2);
        Player().Owner().SetPosition(from);
    }
};

TEST_F(Buffs, EachPickupShowsItsEffectUntilItsTimeIsUp) {
    EnterWith(false);
    struct Case {
        std::string_view pickup;  ///< none: only a panel could hand it out
        std::string_view buff;
        std::function<float()> measure;
        float boosted;
    };
    // Taken before any buff is in force, since the boosted values are worked out from them.
    const float armour = Player().m_armor.Value();
    const float damage = Player().m_damage.Value();
    const float speed = Player().m_speed.Value();
    const Case cases[] = {
        {"BuffArmour", "Buffs/Armour", [] { return Player().m_armor.Value(); }, armour + 8},
        {"BuffDamage", "Buffs/Damage", [] { return Player().m_damage.Value(); }, damage * 1.5f},
        {"BuffSpeed", "Buffs/Speed", [] { return Player().m_speed.Value(); }, speed * 2},
        {"BuffMoney", "Buffs/Money2x", [] { return float(ManagerMoney::MONEY_2X); }, 2},
        {"", "Buffs/Money5x", [] { return float(ManagerMoney::MONEY_5X); }, 5},
    };
    std::vector<float> before;
    for (const Case& c : cases) {
        // Measured just before its own buff is added, as this is the value that has to return when
        // the buff ends.
        before.push_back(c.measure());
        if (c.pickup.empty()) {
            Manager(Player()).AddBuff(&Named(c.buff));
        } else {
            Take(c.pickup);
        }
    }
    EXPECT_EQ(Manager(Player()).Buffs().size(), std::size(cases));
    EXPECT_TRUE(World::FindAll<BuffEffect>().empty());

    // Each is checked a moment before and after its own end.
    constexpr double kMargin = 0.2;
    // The clock starts once the last buff is in, a few frames after the first began. The margin
    // takes up that difference.
    const double start = Time::Now();
    std::vector<bool> failed(std::size(cases));
    // Has to outlast the longest buff, for the manager's list must be empty after the loop.
    while (Time::Now() - start < 31) {
        Wait(0.1);
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            const double left = Named(c.buff).TimeOfAction() - (Time::Now() - start);
            // A buff of 10 s is skipped at 9.9 s, where 0.1 s is left, and expected to be gone at
            // 10.3 s. One that has failed is not looked at again, so it is reported once and not
            // every tenth of a second.
            if (failed[i] || std::abs(left) < kMargin) continue;
            const float expected = left > 0 ? c.boosted : before[i];
            failed[i] = c.measure() != expected;
            EXPECT_FALSE(failed[i]) << c.buff << " with " << left << " s left: " << c.measure() << ", not " << expected;
        }
    }
    EXPECT_TRUE(Manager(Player()).Buffs().empty());
}

TEST_F(Buffs, OneOfTheSameNameRestartsInItsSlotAndNewOnesTakeTheLowestFree) {
    EnterWith(false);
    const int& added = Count(events::AddBuff);
    BuffManager& manager = Manager(Player());
    for (const char* name : {"Buffs/Armour", "Buffs/Speed", "Buffs/Damage"}) manager.AddBuff(&Named(name));
    Wait(5);
    // The same object again: it sends no AddBuff, which leaves the count at 3, and keeps slot 2.
    // Its time is full to the last digit because no frame has run since. The effect does not pile
    // up either: the damage stays at 1.5 times the base, not 2.25.
    manager.AddBuff(&Named("Buffs/Damage"));
    EXPECT_EQ(added, 3);
    EXPECT_EQ(Named("Buffs/Damage").Number(), 2);
    EXPECT_EQ(Named("Buffs/Damage").CurrTime(), Named("Buffs/Damage").TimeOfAction());
    EXPECT_EQ(Player().m_damage.Value(), Player().m_damage.BaseValue() * 1.5f);

    Wait(3.2);  // the speed buff in slot 1 is over
    manager.AddBuff(&Named("Buffs/Money2x"));
    manager.AddBuff(&Named("Buffs/Healing"));
    EXPECT_EQ(added, 5);
    // Armour still holds slot 0 and damage slot 2, so the first newcomer fills the gap at 1 and
    // the next one goes to 3.
    EXPECT_EQ(Named("Buffs/Money2x").Number(), 1);
    EXPECT_EQ(Named("Buffs/Healing").Number(), 3);
}

TEST_F(Buffs, OneHeldByBothPlayersLastsItsWholeTime) {
    EnterWith(true);
    Buff& damage = Named("Buffs/Damage");
    Manager(Player()).AddBuff(&damage);
    // Both managers now hold one and the same object. If each of them counted its time down, it
    // would be over after half of it.
    Manager(Two()).AddBuff(&damage);
    Wait(damage.TimeOfAction() - 0.3);
    EXPECT_GT(Player().m_damage.Value(), Player().m_damage.BaseValue());
    EXPECT_GT(Two().m_damage.Value(), Two().m_damage.BaseValue());
    // Goes from 0.3 s before the end to 0.3 s after it.
    Wait(0.6);
    EXPECT_EQ(Player().m_damage.Value(), Player().m_damage.BaseValue());
    EXPECT_EQ(Two().m_damage.Value(), Two().m_damage.BaseValue());
}

TEST_F(Buffs, ReviveEndsEveryBuffOfBothPlayersAndTheDeadGetNone) {
    EnterWith(true);
    Manager(Player()).AddBuff(&Named("Buffs/Damage"));
    Manager(Two()).AddBuff(&Named("Buffs/Money2x"));
    Hurt(Two().Owner(), {.m_damage = 1e6f});
    ASSERT_TRUE(Two().IsDead());
    // He is dead, so this must be refused, and his speed stays at its base.
    Manager(Two()).AddBuff(&Named("Buffs/Speed"));
    EXPECT_EQ(Two().m_speed.Value(), Two().m_speed.BaseValue());

    // Only player two is named, yet the buffs of player one have to end as well.
    events::RestartLife.Broadcast(TypePlayer::PLAYERTWO);
    EXPECT_EQ(Player().m_damage.Value(), Player().m_damage.BaseValue());
    EXPECT_EQ(ManagerMoney::MONEY_2X, 1);
    EXPECT_TRUE(Manager(Player()).Buffs().empty());  // it goes at once when a death clears it
    // The other player's list is given one frame more before it has to be empty.
    Frames(1);
    EXPECT_TRUE(Manager(Two()).Buffs().empty());
}

TEST_F(Buffs, HealingHealsAtOnceAndThenEverySecondUntilItsLastTick) {
    EnterWith(false);
    int heals = 0;
    // The checks run inside the broadcast, at the moment of each heal, so the place is compared
    // before he could move.
    const Subscription green = events::TxG.Listen([&](Vec2 at, std::string_view text) {
        ++heals;
        EXPECT_EQ(at, Player().Owner().Position());  // the text rises from where he stands
        EXPECT_EQ(text, "1");
    });
    Player().m_health.SetCurrValue(50);
    Manager(Player()).AddBuff(Catalogue::Find<Buff>("Fixtures/PlainHealing"));
    Frames(1);
    EXPECT_EQ(Player().m_health.CurrValue(), 51);
    Wait(4);
    // One heal at once and two more on the following seconds: 50 becomes 51 in the first frame and
    // 53 in the end. The wait of 4 s leaves time for a further tick, which must not come.
    EXPECT_EQ(heals, 3);
    EXPECT_EQ(Player().m_health.CurrValue(), 53);
}

TEST_F(Buffs, EveryKindOnTheShelvesLoads) {
    EnterWith(false);
    const std::vector<std::string> names = Catalogue::List("Buffs", ".yaml");
    // With an empty list the loop below would pass without having looked at a single buff.
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_TRUE(Catalogue::Find<Buff>(name)) << name;
}

}  // namespace

/*
 * Checks what a blow takes from an enemy, which events its death sends and what state it is in
 * when the pool gives it out again. Damage goes in through Hurt and Kill, and the results are read
 * from EnemyStat, from the chase component or from listeners. The last test follows the coins of
 * the dead until they are paid out as CHMONEY events.
 */
#include "level/enemies/enemy_stat.h"

#include <fmt/core.h>

#include "level/enemies/ai_attack_player.h"
#include "level/enemies/ai_zombie.h"
#include "level/pickups/money_bonus.h"
#include "support/two_rooms_test.h"

namespace {

using Constants::ObjectDamage;
using Constants::TypeDamage;
using EnemyStats = TwoRoomsTest;

TEST_F(EnemyStats, EachKindOfDamageMeetsItsOwnArmourAndEnemiesSpareEachOther) {
    struct Case {
        TypeDamage type;
        ObjectDamage side;
        float dealt;
    };
    const Object& enemy = Make(R"(
components:
  TakeDamage: {}
  EnemyStat: { m_health: 500, m_armor: 2, m_armor_plasma: 5, m_armor_acid: 30 })");
    StatValue& health = enemy.Get<EnemyStat>()->m_health;
    // Each blow is 20: less armour of 2 makes 18, also for NONE, and less plasma armour of 5 makes
    // 15. Acid armour of 30 would leave less than nothing, but 1 always gets through. A blow meant
    // for PLAYER takes nothing.
    for (const Case c : {Case{TypeDamage::PHYSICAL, ObjectDamage::ENEMY, 18},
                         {TypeDamage::NONE, ObjectDamage::ALL, 18},
                         {TypeDamage::PLASMA, ObjectDamage::ENEMY, 15},
                         {TypeDamage::ACID, ObjectDamage::ENEMY, 1},
                         {TypeDamage::PHYSICAL, ObjectDamage::PLAYER, 0}}) {
        health.CurrValueToMax();
        Hurt(enemy, {.m_damage = 20, .m_object_damage = c.side, .m_type_damage = c.type});
        EXPECT_FLOAT_EQ(500 - health.CurrValue(), c.dealt);
    }
}

TEST_F(EnemyStats, AKillIsReportedOnceAndInOrderAndAListenerKeepsTheBody) {
    Enter();
    Object& enemy = Make("components: { TakeDamage: {}, EnemyStat: { m_health: 30 } }");
    enemy.SetParent(Level().Find("Enemy"));
    std::string heard;
    // These write to heard, which is declared above them and so is destroyed after them.
    const Subscription listeners[] = {
        events::Dmg.Listen([&](float damage) { heard += fmt::format("Dmg {}, ", damage); }),
        events::TxN.Listen([&](Vec2, std::string_view text) { heard += fmt::format("TxN {}, ", text); }),
        events::TxCl.Listen([&](Vec2, std::string_view text, Color) { heard += fmt::format("{}, ", text); }),
        events::EHP.Listen([&](float left, float full) { heard += fmt::format("EHP {}/{}, ", left, full); }),
        events::KILL.Listen([&](int kills) { heard += fmt::format("KILL {}, ", kills); }),
        enemy.Get<EnemyStat>()->OnDestroyEnemy.Listen([&] { heard += "end"; }),
    };
    Hurt(enemy, {.m_damage = 50, .m_is_critical_damage = true});
    // The enemy is dead already, so this second blow must add nothing to the text.
    Kill(enemy);
    // Dmg gives the 30 of health that were really taken, while the text shows the whole blow of
    // 50.
    EXPECT_EQ(heard, "Dmg 30, TxN 50, CRIT, EHP 0/30, KILL 1, end");
    // With a listener on OnDestroyEnemy the body is not switched off, as it is for other enemies,
    // but only taken out of its parent.
    EXPECT_TRUE(enemy.IsActive());
    EXPECT_EQ(enemy.Parent(), nullptr);
}

TEST_F(EnemyStats, AnEnemyComesBackFromThePoolAsGoodAsNew) {
    Enter();
    Object& probe = Spawn("Walker", {15, 8});
    const float fresh = probe.Get<EnemyStat>()->m_health.Value();
    Kill(probe);
    Object& walker = Spawn("Walker", {15, 8}, true, 250);
    const StatValue& health = walker.Get<EnemyStat>()->m_health;
    const Chaser& chase = *walker.Get<AIAttackPlayer>();
    Frames(1);
    // Half of its 250 health: it still walks, and one point more makes it run.
    Hurt(walker, {.m_damage = 125});
    EXPECT_EQ(chase.m_type_move, Chaser::TypeMove::WALK);
    Hurt(walker, {.m_damage = 1});
    EXPECT_EQ(chase.m_type_move, Chaser::TypeMove::RUN);
    ASSERT_TRUE(WaitUntil(3, [] { return HealthLost() > 0; }));
    Kill(walker);

    // The pool has to give back the very same object, or the references taken above would tell
    // nothing about the reuse.
    ASSERT_EQ(&Spawn("Walker", {30, 4}), &walker);
    EXPECT_EQ(health.Value(), fresh);
    EXPECT_EQ(health.CurrValue(), fresh);
    EXPECT_EQ(chase.m_type_move, Chaser::TypeMove::WALK);
    EXPECT_EQ(walker.Get<AIZombie>()->State(), AIZombie::StateAI::FIND_PLAYER);
    EXPECT_EQ(walker.Get<AIZombie>()->GetEyeDir(), AIZombie::EyeDir::RIGHT);
    EXPECT_TRUE(WaitUntil(5, [&] { return Distance(walker.Position(), {30, 4}) > 0.5f; }));
    // One point more than half of its own health, not of the 250 from its last life, so the
    // threshold must have been reset too.
    Hurt(walker, {.m_damage = fresh / 2 + 1});
    EXPECT_EQ(chase.m_type_move, Chaser::TypeMove::RUN);
}

TEST_F(EnemyStats, CoinsWaitForThePlayerAndThenAllFlyToHim) {
    Enter();
    constexpr int kWalkers = 100;
    int money = 0, paid = 0;
    // Adds up the worth of the coins and counts them as well, since a coin may be worth more than
    // one.
    const Subscription wallet = events::CHMONEY.Listen([&](int coin) { money += coin, ++paid; });
    for (int i = 0; i < kWalkers; ++i) Kill(Spawn("Walker", {30, 8}));
    Wait(1);
    // He is 18 units away, so no coin may have reached him yet.
    EXPECT_EQ(money, 0);
    const auto thrown = static_cast<int>(World::FindAll<MoneyBonus>().size());
    EXPECT_GE(thrown, kWalkers) << "every walker throws a coin at least";
    Player().Owner().SetPosition({28, 8});
    Wait(1);
    EXPECT_EQ(paid, thrown);
    EXPECT_GE(money, thrown);
    EXPECT_TRUE(World::FindAll<MoneyBonus>().empty());
}

}  // namespace

/*
 * Checks when mines and barrels go off, whom they hurt, and that a pooled barrel can be used
 * again. An explosive that has gone off shows as an inactive object, so the tests deal damage or
 * move the player, step the time, and read IsActive on either side of the expected moment.
 */
#include "level/enemies/enemy_stat.h"
#include "platform/resources/catalogue.h"
#include "platform/resources/template.h"
#include "platform/scene/pool.h"
#include "support/two_rooms_test.h"

namespace {

using Explosives = TwoRoomsTest;

TEST_F(Explosives, AMineBlowsUnderTheFirstFootAndHurtsEveryoneAround) {
    Enter();
    const int& shakes = Count(events::Shake);
    const Object& mine = Place("Prefabs/Furniture/Mine", {16, 8});
    // Half a second beside the mine shows that a walker 1.5 units away does not set it off, though
    // it is near enough to die in the blast.
    const Object& walker = Spawn("Walker", {17.5f, 8});
    Wait(0.5);
    EXPECT_TRUE(mine.IsActive()) << "it went off without a touch";

    Player().Owner().SetPosition({16.2f, 8});
    Wait(0.1);
    EXPECT_FALSE(mine.IsActive());
    EXPECT_EQ(shakes, 1);
    EXPECT_GT(HealthLost(), 0);
    EXPECT_TRUE(walker.Get<EnemyStat>()->IsDead()) << "enemies take ten times as much";
}

TEST_F(Explosives, ABarrelBlowsASecondAfterItsHealthRunsOutAndSetsOffItsNeighbour) {
    Enter();
    const Object& first = Place("Prefabs/Furniture/Barrel", {30, 15});
    const Object& second = Place("Prefabs/Furniture/Barrel", {31, 15});
    Hurt(first, {.m_damage = 19, .m_object_damage = Constants::ObjectDamage::ENEMY});
    Wait(2);
    EXPECT_TRUE(first.IsActive()) << "19 of its 20 did it";

    Hurt(first, {.m_damage = 1, .m_object_damage = Constants::ObjectDamage::ENEMY});
    // The fuse is bracketed: still there at 0.95 s, gone by 1.05 s. The neighbour then burns a
    // second of its own, still there at 1.95 s and gone by 2.05 s.
    Wait(0.95);
    EXPECT_TRUE(first.IsActive());
    Wait(0.1);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    Wait(0.9);
    EXPECT_TRUE(second.IsActive());
    Wait(0.1);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(Explosives, ABarrelFromThePoolIsWholeAgain) {
    Enter();
    Object* barrel = Pool::Spawn(Catalogue::Find<Template>("Prefabs/Furniture/Barrel"), {30, 15});
    Kill(*barrel);
    Wait(1.1);
    ASSERT_FALSE(barrel->IsActive());
    Object* again = Pool::Spawn(Catalogue::Find<Template>("Prefabs/Furniture/Barrel"), {34, 15});
    // The rest proves something only if the pool hands back the very same object. The 19 damage
    // that follows would blow it if any of the earlier damage, or a running fuse, had been kept.
    ASSERT_EQ(again, barrel);
    Hurt(*again, {.m_damage = 19});
    Wait(1.5);
    EXPECT_TRUE(again->IsActive());
}

}  // namespace

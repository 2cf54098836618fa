/*
 * Checks how aliens are hurt, scored, timed out and sent in waves, partly on a bare alien built
 * from text and partly in the running shooter. Where the order of events matters, hits and touches
 * are fed straight to the components, so the test decides which comes first.
 */
#include "core/stats/damage_box.h"
#include "core/stats/take_damage.h"
#include "minigame/arcade_test.h"
#include "minigame/ast_enemy.h"
#include "minigame/ast_spawn_enemy.h"
#include "platform/physics/collider.h"
#include "platform/resources/catalogue.h"
#include "platform/resources/template.h"
#include "platform/scene/pool.h"

namespace {

using Aliens = ArcadeTest;

constexpr char kPlainEnemy[] = R"(
position: [0, 300]
layer: Enemy
components:
  Body: {}
  CircleCollider: { radius: 0.5, trigger: true }
  TakeDamage: {}
  AstEnemy: { m_kill_bonus: 3 }
)";

// The side names who can be hurt: the alien loses health to ENEMY and ignores PLAYER.
DamageBox Hit(float damage, Constants::ObjectDamage side = Constants::ObjectDamage::ENEMY) {
    return {.m_damage = damage, .m_object_damage = side};
}

TEST_F(Aliens, ShotsForTheEnemiesWearAnAlienDownAndItScoresOnce) {
    int points = 0;
    const Subscription scoring = events::AstKill.Listen([&points](int kill) { points += kill; });
    struct Case {
        std::vector<DamageBox> hits;
        bool dies;
    };
    // The bare alien falls at 10 damage in all. The last case hits it again after its death and
    // still expects 3 points, not 6.
    for (const Case& c : {Case{{Hit(10)}, true}, Case{{Hit(5)}, false}, Case{{Hit(5), Hit(5)}, true},
                          Case{{Hit(50, Constants::ObjectDamage::PLAYER)}, false}, Case{{Hit(10), Hit(10)}, true}}) {
        Object& enemy = Make(kPlainEnemy);
        const int before = points;
        for (const DamageBox& hit : c.hits) enemy.Get<TakeDamage>()->Damage(hit);
        EXPECT_EQ(!enemy.IsActive(), c.dies) << c.hits.size() << " hits of " << c.hits.front().m_damage;
        EXPECT_EQ(points - before, c.dies ? 3 : 0);
    }
}

TEST_F(Aliens, AnAlienThatNobodyHitsLeavesAfterItsTimeWithoutScoring) {
    const int& kills = Count(events::AstKill);
    Object& enemy = Make(kPlainEnemy);
    // The two waits end at 6.9 s and 7.1 s, on either side of a lifetime of seven seconds.
    Wait(6.9);
    EXPECT_TRUE(enemy.IsActive());
    Wait(0.2);
    EXPECT_FALSE(enemy.IsActive());
    EXPECT_EQ(kills, 0);
}

TEST_F(Aliens, RammingTheShipDestroysAndScoresEvenThroughTheShield) {
    EnterArcade();
    StartGame();
    const int& deaths = Count(events::AstrPlayerIsDead);
    Frames(2);
    ASSERT_TRUE(TheShip().IsImortal());
    Object& saucer =
        *Pool::Spawn(Catalogue::Find<Template>("Prefabs/MiniGame/SaucerEnemy"), TheShip().Owner().Position());
    Wait(0.1);
    EXPECT_FALSE(saucer.IsActive());
    EXPECT_EQ(Manager().Score(), 2);
    EXPECT_EQ(deaths, 0);
}

TEST_F(Aliens, AnAlienThatABulletFinishesAsItReachesTheShipDiesAndScoresOnce) {
    EnterArcade();
    StartGame();
    Wait(2.6);
    const int& kills = Count(events::AstKill);
    const int& deaths = Count(events::AstrPlayerIsDead);
    Object& enemy = Make(kPlainEnemy);
    // Both touches arrive after the same step, the bullet's first.
    enemy.Get<TakeDamage>()->Damage(Hit(10));
    // The alien is already dead here, so a second death would make the count 2 and a ram would
    // cost the ship a life.
    enemy.Get<AstEnemy>()->OnTriggerEnter(*TheShip().Owner().Get<Collider>());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(deaths, 0);
}

TEST_F(Aliens, StartingTheWavesAgainBeginsTheScheduleAfresh) {
    EnterArcade();
    auto& director = ObjectAt("SpawnEnemys").Require<AstSpawnEnemy>(".");
    director.SetEnableSpawn(true);
    Wait(3.5);
    // The first schedule would send its alien 0.5 s from now. Begun again, it sends one at 4 s and
    // the next at 6 s, which the checks at 3.9, 4.1 and 6.1 s frame.
    director.SetEnableSpawn(true);
    Wait(3.9);
    EXPECT_EQ(CountObjects("AstEnemy"), 0) << "three quiet seconds, and the first wave's own second";
    Wait(0.2);
    EXPECT_EQ(CountObjects("AstEnemy"), 1);
    Wait(2);
    EXPECT_EQ(CountObjects("AstEnemy"), 2) << "the first wave sends one every two seconds";
    director.SetEnableSpawn(false);
    // Long enough for the aliens already out to leave, so zero also means that none followed.
    Wait(8);
    EXPECT_EQ(CountObjects("AstEnemy"), 0);
}

}  // namespace

/*
 * Checks contact damage, targets that punish a shot, and the linking of way points. Each test
 * builds its objects from inline YAML, lets the engine run where contact is needed, and then reads
 * health, position or links straight from the components.
 */
#include "level/enemies/enemy_stat.h"
#include "level/hazards/way_point.h"
#include "support/two_rooms_test.h"

namespace {

using Contact = TwoRoomsTest;
using WayPoints = EngineTest;

TEST_F(Contact, HurtsEnemiesTwentyTimesAsHardAndKnocksBack) {
    Enter();
    // The hazard reaches from x = 10 to 12, so it touches both the walker and the player. The
    // walker loses 2 * 20 = 40 of its 100, the player just 2, and the knock drives him beyond x =
    // 13.
    const Object& enemy = Spawn("Walker", {10, 8}, false, 100);
    Make(R"(
layer: Hazard
position: [11, 8]
components:
  CircleCollider: { radius: 1, trigger: true, solids_only: true }
  ContactDamage: { m_damage_box: { m_damage: 2, m_object_damage: ALL }, m_is_knocked: true })");
    Wait(0.2);
    EXPECT_FLOAT_EQ(HealthLost(), 2);
    EXPECT_FLOAT_EQ(enemy.Get<EnemyStat>()->m_health.CurrValue(), 60);
    EXPECT_GT(Player().Owner().Position().x, 13);
}

TEST_F(Contact, AShotAtTheWrongTargetKillsEverythingOnItsList) {
    Enter();
    Object& trap = Make(R"(
position: [30, 8]
children:
  Victim: { position: [0, 5], components: { TakeDamage: {}, EnemyStat: { m_health: 900 } } }
  Sign:
    layer: Target
    components: { CircleCollider: { trigger: true }, DoNotShoot: { m_take_damage: [../Victim] } })");
    const Object& victim = *trap.Find("Victim");
    // The bullet starts two units short of the sign. The victim stands five units off its line, so
    // its death must come through the list and not from the bullet.
    Place("Prefabs/Projectiles/EnemyBullet", {28, 8});
    Wait(1);
    EXPECT_TRUE(victim.Get<EnemyStat>()->IsDead());
    // The sign is spent as well: it no longer exists under the trap.
    EXPECT_EQ(trap.Find("Sign"), nullptr);
}

TEST_F(WayPoints, AreLinkedInOrderFromThreeOn) {
    struct Case {
        std::string state;
        int points;
        bool linked, looped;
    };
    // Two points stay unlinked even when LOOPED is asked for. Four in a loop join P3 back to P0,
    // while three in NOTLOOPED are chained with no link from P2 to P0.
    for (const Case& c : {Case{"LOOPED", 2, false, false}, {"LOOPED", 4, true, true}, {"NOTLOOPED", 3, true, false}}) {
        std::string yaml = "components: { WayPointsManager: { m_state: " + c.state + " } }\nchildren:\n";
        for (int i = 0; i < c.points; ++i) yaml += "  P" + std::to_string(i) + ": { components: { WayPoint: {} } }\n";
        const auto& points = Make(yaml).Children();
        const WayPoint* first = points[0]->Get<WayPoint>();
        const WayPoint* second = points[1]->Get<WayPoint>();
        EXPECT_EQ(first->m_next == second && second->m_prev == first, c.linked);
        EXPECT_EQ(points.back()->Get<WayPoint>()->m_next == first, c.looped);
    }
}

}  // namespace

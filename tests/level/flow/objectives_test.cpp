/*
 * Checks who is spawned when a level starts and when a level counts as won. The spawning tests
 * write settings first and then call Enter, since the stored choice is applied there. The
 * objective tests add the component under test by hand, count broadcasts of the win event through
 * a live reference, and probe the time just before and just after the win is due.
 */
#include "core/items/body_item.h"
#include "level/enemies/enemy_stat.h"
#include "level/flow/boss_kill.h"
#include "level/flow/target_kill_all_enemy.h"
#include "platform/services/settings.h"
#include "support/two_rooms_test.h"

namespace {

using Spawning = TwoRoomsTest;
using Objectives = TwoRoomsTest;

TEST_F(Spawning, ThePlayerIsTheStoredCharacterWithHisUpgradesOrElseStan) {
    Settings::SetString("CHARACTER_SELECTED", "BRICK");
    // Read before the upgrades are stored, so it is the plain value that the upgraded player must
    // exceed.
    const float unimproved = BodyItem::Find("BRICK")->Health();
    Settings::SetInt("BRICKbuyhealth", 3);
    Enter();
    EXPECT_EQ(Player().Owner().Name(), "Brick");
    EXPECT_GT(Player().m_health.CurrValue(), unimproved);
    EXPECT_EQ(PlayerStat::GetPlayerStat_TWO(), nullptr);

    Settings::SetString("CHARACTER_SELECTED", "../NOBODY");
    Enter();
    EXPECT_EQ(Player().Owner().Name(), "Stan");
}

TEST_F(Spawning, ASleeperStandsInForItsEnemyUntilAPlayerComesNear) {
    Enter();
    Object& creator = Make(R"(
base: Prefabs/Enemies/Sleeping/Walker
position: [40, 4]
components: { EnemyCreator: { m_health: 250 } })");
    const Object& walker = *creator.Find("Enemy");
    const Object* container = Level().Find("Enemy");
    Wait(1);
    EXPECT_FALSE(walker.IsActive());
    // Until it wakes, the creator itself is the container's child; afterwards the walker has taken
    // its place, so the container holds one enemy throughout.
    EXPECT_EQ(creator.Parent(), container);

    Player().Owner().SetPosition({26, 8});
    ASSERT_TRUE(WaitUntil(0.1, [&] { return walker.IsActive(); }));
    EXPECT_LT(Distance(walker.Position(), {40, 4}), 0.1f);
    EXPECT_EQ(walker.Get<EnemyStat>()->m_health.CurrValue(), 250);
    ASSERT_EQ(container->Children().size(), 1u);
    EXPECT_EQ(walker.Parent(), container);
}

TEST_F(Objectives, KillAllPointsAtTheLastFiveAndIsWonAtTheCountThatFindsNone) {
    Enter();
    const int& wins = Count(events::NextLevel);
    Level().Add<TargetKillAllEnemy>();
    const Object& arrow = *Level().Find("Arrow");
    std::vector<Object*> enemies;
    enemies.reserve(6);
    for (int i = 0; i < 6; ++i) enemies.push_back(&Place("Prefabs/Enemies/Sleeping/Walker", Vec2(12, 30 + i)));
    Wait(21);
    EXPECT_FALSE(arrow.IsActive());

    // This takes away the farthest walker, at (12, 35), and leaves five. All stand in one column
    // above the player, hence the angle of 90.
    enemies.back()->Destroy();
    enemies.pop_back();
    Wait(5);
    EXPECT_TRUE(arrow.IsActive());
    EXPECT_NEAR(arrow.Angle(), 90, 1);

    for (Object* enemy : enemies) enemy->Destroy();
    // The enemies are counted at intervals, so the win may lag behind the last death: not yet
    // after 3.5 s, but by 14.5 s.
    Wait(3.5);
    EXPECT_EQ(wins, 0);
    Wait(11);
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(arrow.IsActive());
}

TEST_F(Objectives, ABossLevelIsWonThreeSecondsAfterTheLastDeath) {
    Make("{}").Add<BossKill>();
    const int& wins = Count(events::NextLevel);
    // The second death comes 2.9 s after the first and restarts the wait: no win at 5.8 s, one win
    // at 6.0 s.
    for (int deaths = 0; deaths < 2; ++deaths) {
        events::BossIsDead.Broadcast();
        Wait(2.9);
    }
    EXPECT_EQ(wins, 0);
    Wait(0.2);
    EXPECT_EQ(wins, 1);
}

}  // namespace

/*
 * Checks the traps that let enemies loose when a player enters their zone: one that releases a
 * horde once, and one that sends waves. Trap builds the YAML of a zone with a given component and
 * spawn points, the player is moved in and out by setting his position, and the results are read
 * from the children of the level's enemy container. Timings are tested by looking just before and
 * just after a release is due.
 */
#include "level/enemies/enemy_stat.h"
#include "level/hazards/trap_horde_zombies.h"
#include "support/two_rooms_test.h"

namespace {

/// A zone round (4, 8), in the players' room, with spawn points at (9, 13), (9, 3) and (16, 8).
std::string Trap(const std::string& component, const std::string& spawn_points = "A, B, C") {
    // The component text is pasted in at two spaces, so further lines of a longer component must
    // be indented deeper than that, as the wave test does.
    std::string yaml =
        "layer: Zone\nposition: [4, 8]\ncomponents:\n"
        "  BoxCollider: { size: 2, trigger: true, solids_only: true }\n  " +
        component + "\nchildren:\n";
    // Child positions are relative to the trap at (4, 8): A at [5, 5] stands at (9, 13) in the
    // world. With an empty string no child is written at all.
    if (spawn_points.find('A') != std::string::npos) yaml += "  A: { position: [5, 5] }\n";
    if (spawn_points.find('B') != std::string::npos) yaml += "  B: { position: [5, -5] }\n";
    if (spawn_points.find('C') != std::string::npos) yaml += "  C: { position: [12, 0] }\n";
    return yaml;
}

class Traps : public TwoRoomsTest {
protected:
    // A live view of the container's children, not a copy: its size and indices change as enemies
    // spawn and die.
    static std::span<Object* const> Enemies() { return Level().Find("Enemy")->Children(); }
    static void WalkIn() { Player().Owner().SetPosition({4, 8}); }
    static void WalkOut() { Player().Owner().SetPosition({12, 8}); }
};

TEST_F(Traps, AHordeTrapLetsItsCountLooseASecondAfterAPlayerWalksInAndThenRetires) {
    struct Case {
        float count;
        std::size_t spawned;
    };
    // A count below one still releases one enemy, and a fraction is rounded up: 2.5 gives three.
    for (const Case c : {Case{-3, 1}, {2.5f, 3}}) {
        Enter();
        Object& trap =
            Make(Trap("TrapHordeZombies: { m_enemys: [Prefabs/Enemies/Walker], m_health: 77, "
                      "m_is_attack_immediately: false, m_count_zombie_spawn: " +
                      std::to_string(c.count) + " }"));
        int fired = 0;
        const Subscription counting = trap.Get<TrapHordeZombies>()->OnActivate.Listen([&] { ++fired; });
        Wait(0.5);
        WalkIn();
        Wait(1);
        EXPECT_EQ(fired, 1);
        EXPECT_TRUE(Enemies().empty());
        Wait(0.1);
        // Only the first enemy is out at 1.1 s; the others of a larger horde follow one by one,
        // which is why the full count is taken later.
        ASSERT_EQ(Enemies().size(), 1u) << c.count;
        const Vec2 first = Enemies()[0]->Position();
        EXPECT_LT(std::min({Distance(first, {9, 13}), Distance(first, {9, 3}), Distance(first, {16, 8})}), 0.3f)
            << "not at a spawn point";
        // Leaving and coming back must not fire the trap again, nor stop the enemies still due.
        WalkOut();
        Wait(0.5);
        WalkIn();
        Wait(2);
        EXPECT_EQ(fired, 1);
        ASSERT_EQ(Enemies().size(), c.spawned) << c.count;
        for (const auto& enemy : Enemies()) EXPECT_EQ(enemy->Get<EnemyStat>()->m_health.CurrValue(), 77);
        // Only the component removes itself; the trap object stays, or it could not be asked here.
        EXPECT_EQ(trap.Get<TrapHordeZombies>(), nullptr);
    }
}

TEST_F(Traps, ATrapWithoutEnemiesOrSpawnPointsLetsNothingLoose) {
    // In YAML ~ is null, so [~] is a list with one empty entry. That differs from an empty list
    // and must be survived as well, both in a horde and inside a wave.
    for (const std::string& trap :
         {Trap("TrapHordeZombies: { m_enemys: [] }"),
          Trap("TrapHordeZombies: { m_enemys: [Prefabs/Enemies/Walker] }", ""),
          Trap("TrapHordeZombies: { m_enemys: [~] }"), Trap("TrapLevel_11: { m_spawn_points: [A], m_enemys: [] }"),
          Trap("TrapLevel_11: { m_spawn_points: [], m_enemys: [{}] }", ""),
          Trap("TrapLevel_11: { m_spawn_points: [A], m_enemys: [{ m_enemys: [] }] }"),
          Trap("TrapLevel_11: { m_spawn_points: [A], m_enemys: [{ m_enemys: [~] }] }")}) {
        Enter();
        Make(trap);
        WalkIn();
        Wait(8);
        EXPECT_TRUE(Enemies().empty()) << trap;
    }
}

TEST_F(Traps, AWaveTrapLetsTheNextWaveLooseAFewSecondsAfterTheLastOfThisOneDied) {
    Enter();
    // A handle and not a reference, because the trap destroys itself after its last wave and the
    // handle then tests false. Spawn point numbers count from zero: 1 is B at (9, 3), while 5 is
    // beyond the three points and falls back to A.
    const Handle<Object> trap = &Make(Trap(R"(TrapLevel_11:
    m_spawn_points: [A, B, C]
    m_enemys:
      - { m_count_zombie_spawn: 2, m_is_attack_immediately: false, m_enemys: [Prefabs/Enemies/Walker], m_number_spawn_point: [5] }
      - { m_count_zombie_spawn: 1, m_is_attack_immediately: false, m_enemys: [Prefabs/Enemies/Walker], m_number_spawn_point: [1] })"));
    WalkIn();
    ASSERT_TRUE(WaitUntil(2.5, [] { return Enemies().size() == 2; }));
    for (const auto& enemy : Enemies())
        EXPECT_LT(Distance(enemy->Position(), {9, 13}), 0.5f) << "not at the first point";

    Wait(4);
    // The pointers are copied out first, because after one kill Enemies() holds a single entry and
    // index 1 would no longer exist.
    const std::vector<Object*> first_wave{Enemies()[0], Enemies()[1]};
    Kill(*first_wave[0]);
    // Longer than the delay between waves, which is at most 2.9 + 3.3 = 6.2 s by the checks below,
    // so a delay counted from the first death would show here.
    Wait(7);
    ASSERT_EQ(Enemies().size(), 1u) << "the second wave came while the first was alive";

    Kill(*first_wave[1]);
    ASSERT_TRUE(Enemies().empty());
    EXPECT_FALSE(WaitUntil(2.9, [] { return !Enemies().empty(); }));
    ASSERT_TRUE(WaitUntil(3.3, [] { return !Enemies().empty(); }));
    EXPECT_LT(Distance(Enemies()[0]->Position(), {9, 3}), 0.5f);

    Kill(*Enemies()[0]);
    Wait(5);
    EXPECT_FALSE(trap) << "the trap outlived its last wave";
    EXPECT_TRUE(Enemies().empty());
}

}  // namespace

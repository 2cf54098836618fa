#include <fmt/core.h>

#include "core/player/player_stat.h"
#include "level/bosses/wake_up_zone.h"
#include "level/enemies/creature_stat.h"
#include "level/flow/target_kill_all_enemy.h"
#include "level/flow/target_level.h"
#include "level/hazards/trap_horde_zombies.h"
#include "level/hazards/trap_level_11.h"
#include "level/props/door.h"
#include "level/props/door_lock.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/physics/shape.h"
#include "platform/resources/catalogue.h"
#include "support/engine_test.h"

namespace {

constexpr int kLevels = 12;

/// Something that a player must be able to walk to, and what to call it in a failure.
struct Goal {
    std::string m_name;
    Vec2 m_position;
};

std::string Describe(const Goal& place) {
    return fmt::format("{} at ({:.1f}, {:.1f})", place.m_name, place.m_position.x, place.m_position.y);
}

/// One level's floor as its players meet it: where they start, whom they must reach, and the doors on the way.
class Campaign : public EngineTest {
protected:
    void Enter(int level) {
        LoadScene(fmt::format("level_{}", level));
        Frames(2);
        m_start = PlayerStat::GetPlayerStat_ONE()->Owner().Position();
        m_targets.clear();
        for (const auto& child : TargetLevel::GetTargetLevel()->GetEnemyTransform()->Children()) {
            m_targets.push_back({child->Name(), child->Position()});
        }
        for (const CreatureStat* stat : World::FindAll<CreatureStat>()) {
            const Object& enemy = stat->Owner();
            if (enemy.HasTag("Enemy") && enemy.Parent() != TargetLevel::GetTargetLevel()->GetEnemyTransform()) {
                m_targets.push_back({enemy.Name(), enemy.Position()});
            }
        }
        for (const WakeUpZone* zone : World::FindAll<WakeUpZone>()) {
            m_targets.push_back({zone->Owner().Name(), zone->Owner().Position()});
        }
    }

    static bool CanWalk(Vec2 from, Vec2 to) { return !Navigation::FindPath(from, to).m_is_partial; }
    bool CanReach(Vec2 to) const { return CanWalk(m_start, to); }

    static std::vector<Vec2> SwitchesOf(const Door& door) {
        std::vector<Vec2> switches;
        for (const DoorLock* lock : World::FindAll<DoorLock>()) {
            if (lock->GetDoor() == &door) switches.push_back(lock->Owner().Position());
        }
        return switches;
    }

    /// Opens, as a player would, every door whose switch can be reached, until no more can be; and checks that
    /// whoever has gone through a door can open it again from the far side.
    void OpenTheWay() {
        for (bool opened = true; opened;) {
            opened = false;
            for (Door* door : World::FindAll<Door>()) {
                const std::vector<Vec2> switches = SwitchesOf(*door);
                if (!door->IsClose() || std::ranges::none_of(switches, [&](Vec2 at) { return CanReach(at); })) continue;
                std::vector<Goal> before;
                for (const Goal& target : m_targets) {
                    if (!CanReach(target.m_position)) before.push_back(target);
                }
                door->SetClosed(false);
                opened = true;
                for (const Goal& beyond : before) {
                    if (!CanReach(beyond.m_position)) continue;
                    door->SetClosed(true);
                    EXPECT_TRUE(std::ranges::any_of(switches, [&](Vec2 at) { return CanWalk(beyond.m_position, at); }))
                        << door->Owner().Name() << " shuts in " << Describe(beyond);
                    door->SetClosed(false);
                }
            }
        }
    }

    /// A trap that lies off every way may be skipped, and a level that is won by killing all would end without
    /// the enemies that it brings.
    void ExpectOnTheWay(const Component& trap) {
        const Rect zone = trap.Owner().Get<BoxCollider>()->WorldShape().Bounds();
        Navigation& navigation = Navigation::Get();
        navigation.AddGate(zone);
        navigation.Close(zone);
        EXPECT_TRUE(std::ranges::any_of(m_targets, [&](const Goal& target) { return !CanReach(target.m_position); }))
            << trap.Owner().Name() << " can be walked round: the level can be won before it has brought its enemies";
        navigation.Open(zone);
    }

    Vec2 m_start{};
    std::vector<Goal> m_targets;
};

// Everyone who must die can be walked to from the start, through doors whose switches lie on the near side, and
// every trap of a level that is won by killing all lies where the players must pass; one that sends waves is
// counted as an enemy until its last wave.
TEST_F(Campaign, EveryLevelCanBeWonFromWhereThePlayersStart) {
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE(fmt::format("level_{}", level));
        Enter(level);
        ASSERT_FALSE(m_targets.empty());
        OpenTheWay();
        for (const Goal& target : m_targets) EXPECT_TRUE(CanReach(target.m_position)) << Describe(target);

        if (World::FindAll<TargetKillAllEnemy>().empty()) continue;
        for (const TrapHordeZombies* trap : World::FindAll<TrapHordeZombies>()) ExpectOnTheWay(*trap);
        for (const TrapLevel_11* trap : World::FindAll<TrapLevel_11>()) {
            ExpectOnTheWay(*trap);
            EXPECT_EQ(trap->Owner().Parent(), TargetLevel::GetTargetLevel()->GetEnemyTransform())
                << trap->Owner().Name() << " is not counted among the enemies: the level may end between two waves";
        }
    }
}

}  // namespace

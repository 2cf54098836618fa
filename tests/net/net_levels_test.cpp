/*
 * Hosts the eight networked levels one after another from their lobbies and counts what each scene
 * holds by component name. Each must have the networked kinds of door, trap, supply and enemy
 * source, and none of the kinds made for a player alone. The scene's name goes into most messages,
 * because one loop covers all the levels.
 */
#include <glm/geometric.hpp>

#include "drive/paths.h"
#include "net_level_test.h"

namespace {

using NetLevels = NetLevelTest;

TEST_F(NetLevels, EveryOneOpensItsLobbyAndGivesTheHostAPlayerAmongItsEnemiesDoorsTrapsAndSupplies) {
    for (int level = 1; level <= 8; ++level) {
        const std::string scene = fmt::format("net_level_{}", level);
        EnterAndHost(scene);
        EXPECT_TRUE(TakeErrors().empty()) << scene;
        EXPECT_LT(glm::distance(OwnPlayer()->Position(), ObjectAt("Starts").Position()), 2) << scene;
        EXPECT_TRUE(IsActiveAt("SceneCheck")) << "the host has spawned its scene's networked objects";
        for (const char* thing :
             {"Door", "NetDoorLock", "NetMine", "NetBarrelExplosion", "NetAmmoBox", "NetHealth", "NetEnemyCreator"}) {
            EXPECT_GT(CountObjects(thing), 0) << scene << ": " << thing;
        }
        // What serves or fights a player alone would be a stand-in that the devices don't share.
        for (const char* stand_in : {"DoorLock", "Mine", "BarrelExplosion", "AmmoBox", "BuffEffect", "EnemyCreator",
                                     "SawMove", "TrapHordeZombies", "TargetKillAllEnemy", "BossKill", "BossAI_1"}) {
            EXPECT_EQ(CountObjects(stand_in), 0) << scene << ": " << stand_in;
        }
        // Levels 1 to 7 have the one objective of killing all enemies; level 8 has the boss and
        // his objective in its place.
        EXPECT_EQ(CountObjects("NetTargetKillAllEnemy"), level == 8 ? 0 : 1) << scene;
        EXPECT_EQ(CountObjects("NetBossKill"), level == 8 ? 1 : 0) << scene;
        EXPECT_EQ(CountObjects("NetBossAI_1"), level == 8 ? 1 : 0) << scene;
        EXPECT_GE(ObjectAt("Enemy").Children().size(), 20u) << scene << " is for a team";
    }
}

}  // namespace

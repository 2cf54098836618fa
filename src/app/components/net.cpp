/*
 * Adds the classes of networked play to the shared registry. Many carry the name of a
 * single-player class with Net in front, and both kinds are registered side by side, so an asset
 * picks one by naming it. Registering a class in RegisterCore or RegisterLevel therefore does
 * nothing for its Net counterpart. The blocks run from the session and its panels through players,
 * weapons and displays to the enemies and level parts.
 */
#include "app/components.h"
#include "net/level_manager_multiplayer.h"
#include "net/main_network_manager.h"
#include "net/net_ai_attack_clown.h"
#include "net/net_ai_attack_player.h"
#include "net/net_ai_shoot_attack_player.h"
#include "net/net_ai_zombie.h"
#include "net/net_ai_zombie_random_behaviour.h"
#include "net/net_ammo_box.h"
#include "net/net_ammo_text.h"
#include "net/net_barrel_explosion.h"
#include "net/net_boss_1_activate.h"
#include "net/net_boss_1_roar_zombie_activator.h"
#include "net/net_boss_ai_1.h"
#include "net/net_boss_kill.h"
#include "net/net_bullet.h"
#include "net/net_button_weapons_change.h"
#include "net/net_check_scene_name.h"
#include "net/net_clown_boom.h"
#include "net/net_door_lock.h"
#include "net/net_enemy_creator.h"
#include "net/net_enemy_stat.h"
#include "net/net_eye_gun_boss_1.h"
#include "net/net_guns.h"
#include "net/net_half_lives_run.h"
#include "net/net_health.h"
#include "net/net_health_bar_enemy.h"
#include "net/net_health_bar_enemy_v2.h"
#include "net/net_hp_manager.h"
#include "net/net_mine.h"
#include "net/net_player_controller.h"
#include "net/net_player_stat.h"
#include "net/net_pose.h"
#include "net/net_reload_bar_manager.h"
#include "net/net_rocket.h"
#include "net/net_saw_move.h"
#include "net/net_simple_gun_boss.h"
#include "net/net_target_kill_all_enemy.h"
#include "net/net_trap_horde_zombies.h"
#include "net/net_weapons_manager.h"
#include "net/panel_error_network.h"
#include "net/panel_join.h"
#include "net/panel_network.h"
#include "platform/resources/registry.h"

void RegisterNet(Registry& registry) {
    registry.Add<LevelManagerMultiplayer>();
    // Distinct from the platform's NetworkManager, which RegisterPlatform adds.
    registry.Add<MainNetworkManager>();
    registry.Add<NetCheckSceneName>();
    registry.Add<PanelErrorNetwork>();
    registry.Add<PanelJoin>();
    registry.Add<PanelNetwork>();

    // The counterparts of PlayerController and PlayerStat, which RegisterCore adds.
    registry.Add<NetPlayerController>();
    registry.Add<NetPlayerStat>();
    registry.Add<NetWeaponsManager>();

    // None of these four has an include of its own name, while net_guns.h has no registered class
    // of its name.
    registry.Add<NetGun>();
    registry.Add<NetGunValkyrie>();
    registry.Add<NetShotGun>();
    registry.Add<NetSteelArms>();

    registry.Add<NetBullet>();
    // Like BulletBolt in RegisterCore, this has no include named after it.
    registry.Add<NetBulletBolt>();
    registry.Add<NetRocket>();

    registry.Add<NetAmmoBox>();
    registry.Add<NetAmmoText>();
    registry.Add<NetButtonWeaponsChange>();
    registry.Add<NetHealth>();
    registry.Add<NetHpManager>();
    registry.Add<NetReloadBarManager>();

    registry.Add<NetEnemyStat>();
    registry.Add<NetAIZombie>();
    registry.Add<NetAIZombieRandomBehaviour>();
    registry.Add<NetHalfLivesRun>();
    registry.Add<NetAIAttackPlayer>();
    registry.Add<NetAIAttackClown>();
    registry.Add<NetAIShootAttackPlayer>();
    registry.Add<NetClownBoom>();
    registry.Add<NetHealthBarEnemy>();
    // Both this and NetHealthBarEnemy are registered, each with its own header, so assets may name
    // either one.
    registry.Add<NetHealthBarEnemy_V2>();
    registry.Add<NetEnemyCreator>();
    registry.Add<NetTrapHordeZombies>();
    registry.Add<NetTargetKillAllEnemy>();
    registry.Add<NetBossKill>();
    registry.Add<NetBarrelExplosion>();
    registry.Add<NetMine>();
    registry.Add<NetSawMove>();
    registry.Add<NetDoorLock>();
    registry.Add<NetPose>();
    // The boss classes keep the underscores of their counterparts in RegisterLevel, behind the Net
    // prefix.
    registry.Add<NetBossAI_1>();
    registry.Add<NetSimpleGunBoss>();
    registry.Add<NetEyeGunBoss_1>();
    registry.Add<NetBoss_1_Activate>();
    registry.Add<NetBoss_1_RoarZombieActivator>();
}

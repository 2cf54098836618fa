/*
 * Adds the classes that make up a level to the shared registry, from bosses and enemies to
 * pickups, props and buffs. The function holds no state and makes no choices: whatever is listed
 * is registered on each call. The blocks follow the folders under level, though not in the order
 * of the includes. Several headers bring in more than one class, so the two lists do not match
 * line by line.
 */
#include "app/components.h"
#include "level/bosses/activator_mini_boss_king_scarab.h"
#include "level/bosses/boss_1_activate.h"
#include "level/bosses/boss_1_roar_zombie_activator.h"
#include "level/bosses/boss_ai_1.h"
#include "level/bosses/egg_animator_random.h"
#include "level/bosses/event_roar_boss_1.h"
#include "level/bosses/eye_gun_boss_1.h"
#include "level/bosses/mini_boss_ai_scarab.h"
#include "level/bosses/simple_gun_boss.h"
#include "level/buffs/buff_effect.h"
#include "level/buffs/buff_manager.h"
#include "level/buffs/health_buff.h"
#include "level/buffs/money_buff.h"
#include "level/buffs/stat_buff.h"
#include "level/camera/auto_follow_cam_script.h"
#include "level/camera/camera_shake.h"
#include "level/companions/activate_bro_nps.h"
#include "level/companions/ai_nps_move_to_player.h"
#include "level/companions/monolog_nps.h"
#include "level/companions/nps_rate_us.h"
#include "level/companions/nps_stats.h"
#include "level/companions/simple_solder_shooter.h"
#include "level/enemies/ai_attack_clown.h"
#include "level/enemies/ai_attack_player.h"
#include "level/enemies/ai_shoot_attack_player.h"
#include "level/enemies/ai_zombie.h"
#include "level/enemies/ai_zombie_random_behaviour.h"
#include "level/enemies/enemy_stat.h"
#include "level/enemies/half_lives_run.h"
#include "level/enemies/nav_mesh_agent_settings.h"
#include "level/flow/boss_kill.h"
#include "level/flow/enemy_creator.h"
#include "level/flow/level_manager.h"
#include "level/flow/player_creators.h"
#include "level/flow/target_kill_all_enemy.h"
#include "level/flow/target_level.h"
#include "level/hazards/barrel_explosion.h"
#include "level/hazards/contact_damage.h"
#include "level/hazards/do_not_shoot.h"
#include "level/hazards/mine.h"
#include "level/hazards/rotate_object.h"
#include "level/hazards/saw_move.h"
#include "level/hazards/trap_horde_zombies.h"
#include "level/hazards/trap_level_11.h"
#include "level/hazards/way_point.h"
#include "level/hazards/way_points_manager.h"
#include "level/pickups/ammo_box.h"
#include "level/pickups/bonus_throw.h"
#include "level/pickups/money_bonus.h"
#include "level/pickups/money_throw.h"
#include "level/props/chests_weapon.h"
#include "level/props/door.h"
#include "level/props/door_lock.h"
#include "level/props/open_door_tutorial.h"
#include "level/props/safe_with_money.h"
#include "level/texts/manager_text_render.h"
#include "level/texts/monolog_trriger.h"
#include "level/texts/text_hide.h"
#include "level/texts/textname_player.h"
#include "platform/resources/registry.h"

void RegisterLevel(Registry& registry) {
    // Class names keep their own underscores, as in Boss_1_Activate beside EventRoarBoss1, so copy
    // them exactly. The networked counterparts, such as NetBossAI_1, are separate classes that
    // RegisterNet adds.
    registry.Add<ActivatorMiniBossKingScarab>();
    registry.Add<Boss_1_Activate>();
    registry.Add<Boss_1_RoarZombieActivator>();
    registry.Add<BossAI_1>();
    registry.Add<EggAnimatorRandom>();
    registry.Add<EventRoarBoss1>();
    registry.Add<EyeGunBoss_1>();
    registry.Add<MiniBossAiScarab>();
    registry.Add<SimpleGunBoss>();

    registry.Add<AutoFollowCamScript>();
    registry.Add<CameraShake>();

    // The companions. MonologNps belongs here by its folder, while the other monolog classes are
    // in the last block.
    registry.Add<ActivateBroNps>();
    registry.Add<AINPSMoveToPlayer>();
    registry.Add<MonologNps>();
    registry.Add<NPS_RateUs>();
    registry.Add<NPS_Stats>();
    registry.Add<SimpleSolderShooter>();

    registry.Add<AIAttackClown>();
    registry.Add<AIAttackPlayer>();
    // No include is named after this class. It is distinct from AIAttackPlayer above and from
    // BossAI_1 in the first block.
    registry.Add<AI_Boss_AttackPlayer>();
    registry.Add<AIShootAttackPlayer>();
    registry.Add<AIZombie>();
    registry.Add<AIZombieRandomBehaviour>();
    registry.Add<EnemyStat>();
    registry.Add<HalfLivesRun>();
    registry.Add<NavMeshAgentSettings>();

    registry.Add<BossKill>();
    registry.Add<EnemyCreator>();
    // LevelManagerMultiplayer is another class, added by RegisterNet; this line does not cover it.
    registry.Add<LevelManager>();
    registry.Add<PlayerCreators>();
    registry.Add<TargetKillAllEnemy>();
    registry.Add<TargetLevel>();

    // The hazards. WayPoint and WayPointsManager are in this block because their headers lie in
    // the hazards folder.
    registry.Add<BarrelExplosion>();
    registry.Add<ContactDamage>();
    registry.Add<DoNotShoot>();
    registry.Add<Mine>();
    registry.Add<RotateObject>();
    registry.Add<SawMove>();
    registry.Add<TrapHordeZombies>();
    registry.Add<TrapLevel_11>();
    registry.Add<WayPoint>();
    registry.Add<WayPointsManager>();

    registry.Add<AmmoBox>();
    registry.Add<BonusThrow>();
    registry.Add<MoneyBonus>();
    registry.Add<MoneyThrow>();

    // Another class without an include of its own name; ChestsWeapon below it has one.
    registry.Add<ChestsMonologWeaponIsHide>();
    registry.Add<ChestsWeapon>();
    registry.Add<Door>();
    registry.Add<DoorLock>();
    registry.Add<OpenDoorTutorial>();
    registry.Add<SafeWithMoney>();

    // ArmorBuff, DamageBuff and SpeedBuff have no includes named after them, and stat_buff.h has
    // no registered class of its name. Buff, the type of the pointers that PanelBoost holds, is
    // not added in this function.
    registry.Add<ArmorBuff>();
    registry.Add<BuffEffect>();
    // PanelBoost looks for this component on the object of player one, and grants nothing when it
    // is not there.
    registry.Add<BuffManager>();
    registry.Add<DamageBuff>();
    registry.Add<HealthBuff>();
    registry.Add<MoneyBuff>();
    registry.Add<SpeedBuff>();

    registry.Add<ManagerTextRender>();
    // The doubled r is part of the class name and of its header's name, so correcting one alone
    // breaks the build.
    registry.Add<MonologTrriger>();
    // It comes in without an include of its own name.
    registry.Add<SimpleMonolog>();
    registry.Add<TextHide>();
    registry.Add<TextnamePlayer>();
}

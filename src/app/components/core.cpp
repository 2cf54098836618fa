/*
 * Adds the core classes to the registry that GameRegistry passes in, so that assets may name them.
 * Each Add call takes a class and no other argument, so neither an instance nor a separate asset
 * name is given here. The calls are grouped by subject, roughly along the folders of the headers.
 * A new class needs its header above as well as a line in the function.
 */
#include "app/components.h"
#include "core/effects/attach_objects_to_particles.h"
#include "core/effects/blink_point_light.h"
#include "core/effects/camera_bounds_2d.h"
#include "core/effects/damageable.h"
#include "core/effects/decal_bloods.h"
#include "core/effects/despawn_object.h"
#include "core/effects/fullscreen_sprite.h"
#include "core/effects/health_bar.h"
#include "core/effects/light_flicker_effect.h"
#include "core/effects/particle_end.h"
#include "core/effects/trigger_sound_exit_from_collider.h"
#include "core/items/body_item.h"
#include "core/items/weapon_item.h"
#include "core/player/arm_kick.h"
#include "core/player/player_controller.h"
#include "core/player/player_stat.h"
#include "core/player/target_aim_to_enemy.h"
#include "core/services/music_in_scene.h"
#include "core/services/ui_text_language.h"
#include "core/stats/take_damage.h"
#include "core/super_weapons/ai_drone_move.h"
#include "core/super_weapons/circle_bullet_manager.h"
#include "core/super_weapons/drone.h"
#include "core/super_weapons/drone_manager.h"
#include "core/super_weapons/energy_block.h"
#include "core/super_weapons/fire_bottle.h"
#include "core/super_weapons/grenade_manager.h"
#include "core/super_weapons/simple_drone_shooter.h"
#include "core/super_weapons/super_fire.h"
#include "core/super_weapons/super_grenade.h"
#include "core/super_weapons/super_knife_damage.h"
#include "core/super_weapons/super_knife_manager.h"
#include "core/super_weapons/super_rocket_manager.h"
#include "core/super_weapons/super_saw.h"
#include "core/super_weapons/super_saw_manager.h"
#include "core/weapons/gun.h"
#include "core/weapons/gun_valkyrie.h"
#include "core/weapons/rocket.h"
#include "core/weapons/shot_gun.h"
#include "core/weapons/steel_arms.h"
#include "core/weapons/straight_bullet.h"
#include "core/weapons/weapon_manager.h"
#include "platform/resources/registry.h"

void RegisterCore(Registry& registry) {
    // CountItem has no include named after it; it arrives through one of the other headers.
    registry.Add<BodyItem>();
    registry.Add<CountItem>();
    registry.Add<WeaponItem>();

    // This group crosses folders: TakeDamage comes from core/stats and WeaponManager from
    // core/weapons.
    registry.Add<ArmKick>();
    registry.Add<PlayerController>();
    registry.Add<PlayerStat>();
    registry.Add<TargetAIMtoEnemy>();
    registry.Add<TakeDamage>();
    registry.Add<WeaponManager>();

    registry.Add<MusicInScene>();
    registry.Add<UITextLanguage>();

    // Bullet, BulletBolt and SimpleGun have no include named after them. Check for such classes
    // before removing a header that looks unused, such as straight_bullet.h, whose own name is not
    // registered.
    registry.Add<Bullet>();
    registry.Add<BulletBolt>();
    registry.Add<Gun>();
    registry.Add<GunValkyrie>();
    registry.Add<Rocket>();
    registry.Add<ShotGun>();
    registry.Add<SimpleGun>();
    registry.Add<SteelArms>();

    registry.Add<AttachObjectsToParticles>();
    registry.Add<BlinkPointLight>();
    registry.Add<CameraBounds2D>();
    registry.Add<Damageable>();
    registry.Add<DecalBloods>();
    registry.Add<DespawnObject>();
    // DespawnParticle and DisableParticle have no header of their own name either, unlike
    // DespawnObject above.
    registry.Add<DespawnParticle>();
    registry.Add<DisableParticle>();
    registry.Add<FullscreenSprite>();
    registry.Add<HealthBar>();
    registry.Add<LightFlickerEffect>();
    registry.Add<TriggerSoundExitFromCollider>();

    registry.Add<CircleBulletManager>();
    registry.Add<EnergyBlock>();
    registry.Add<FireBottle>();
    // A separate class from FireBottle, with no include of its own name; an asset that names both
    // needs both lines.
    registry.Add<FireBottleManager>();
    registry.Add<GrenadeManager>();
    registry.Add<SuperFire>();
    registry.Add<SuperGrenade>();
    registry.Add<SuperKnifeDamage>();
    registry.Add<SuperKnifeManager>();
    registry.Add<SuperRocketManager>();
    registry.Add<SuperSaw>();
    registry.Add<SuperSawManager>();
    // The drone classes share the super_weapons folder with the entries above them.
    registry.Add<AIDroneMove>();
    registry.Add<Drone>();
    registry.Add<DroneManager>();
    registry.Add<SimpleDroneShooter>();
}

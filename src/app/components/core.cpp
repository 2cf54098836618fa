#include "app/components.h"
#include "core/items/body_item.h"
#include "core/items/weapon_item.h"
#include "core/player/arm_kick.h"
#include "core/player/player_controller.h"
#include "core/player/player_stat.h"
#include "core/player/target_aim_to_enemy.h"
#include "core/services/music_in_scene.h"
#include "core/services/ui_text_language.h"
#include "core/stats/take_damage.h"
#include "core/weapons/weapon_manager.h"
#include "platform/resources/registry.h"

void RegisterCore(Registry& registry) {
    registry.Add<BodyItem>();
    registry.Add<CountItem>();
    registry.Add<WeaponItem>();

    registry.Add<ArmKick>();
    registry.Add<PlayerController>();
    registry.Add<PlayerStat>();
    registry.Add<TargetAIMtoEnemy>();
    registry.Add<TakeDamage>();
    registry.Add<WeaponManager>();

    registry.Add<MusicInScene>();
    registry.Add<UITextLanguage>();
}

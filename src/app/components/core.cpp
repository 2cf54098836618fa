#include "app/components.h"
#include "core/items/body_item.h"
#include "core/items/weapon_item.h"
#include "core/player/player_stat.h"
#include "core/services/music_in_scene.h"
#include "core/stats/take_damage.h"
#include "core/weapons/weapon_manager.h"
#include "platform/resources/registry.h"

void RegisterCore(Registry& registry) {
    registry.Add<BodyItem>();
    registry.Add<CountItem>();
    registry.Add<WeaponItem>();

    registry.Add<PlayerStat>();
    registry.Add<TakeDamage>();
    registry.Add<WeaponManager>();

    registry.Add<MusicInScene>();
}

#include "app/components.h"
#include "net/level_manager_multiplayer.h"
#include "net/main_network_manager.h"
#include "net/net_ammo_box.h"
#include "net/net_ammo_text.h"
#include "net/net_bullet.h"
#include "net/net_button_weapons_change.h"
#include "net/net_check_scene_name.h"
#include "net/net_guns.h"
#include "net/net_health.h"
#include "net/net_hp_manager.h"
#include "net/net_player_controller.h"
#include "net/net_player_stat.h"
#include "net/net_reload_bar_manager.h"
#include "net/net_rocket.h"
#include "net/net_weapons_manager.h"
#include "net/panel_error_network.h"
#include "net/panel_join.h"
#include "net/panel_network.h"
#include "platform/resources/registry.h"

void RegisterNet(Registry& registry) {
    registry.Add<LevelManagerMultiplayer>();
    registry.Add<MainNetworkManager>();
    registry.Add<NetCheckSceneName>();
    registry.Add<PanelErrorNetwork>();
    registry.Add<PanelJoin>();
    registry.Add<PanelNetwork>();

    registry.Add<NetPlayerController>();
    registry.Add<NetPlayerStat>();
    registry.Add<NetWeaponsManager>();

    registry.Add<NetGun>();
    registry.Add<NetGunValkyrie>();
    registry.Add<NetShotGun>();
    registry.Add<NetSteelArms>();

    registry.Add<NetBullet>();
    registry.Add<NetBulletBolt>();
    registry.Add<NetRocket>();

    registry.Add<NetAmmoBox>();
    registry.Add<NetAmmoText>();
    registry.Add<NetButtonWeaponsChange>();
    registry.Add<NetHealth>();
    registry.Add<NetHpManager>();
    registry.Add<NetReloadBarManager>();
}

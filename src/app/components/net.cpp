#include "app/components.h"
#include "net/level_manager_multiplayer.h"
#include "net/main_network_manager.h"
#include "net/net_check_scene_name.h"
#include "net/panel_error_network.h"
#include "net/panel_join.h"
#include "net/panel_network.h"

void RegisterNet(Registry& registry) {
    registry.Add<LevelManagerMultiplayer>();
    registry.Add<MainNetworkManager>();
    registry.Add<NetCheckSceneName>();
    registry.Add<PanelErrorNetwork>();
    registry.Add<PanelJoin>();
    registry.Add<PanelNetwork>();
}

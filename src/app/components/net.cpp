#include "app/components.h"
#include "net/main_network_manager.h"
#include "net/net_check_scene_name.h"

void RegisterNet(Registry& registry) {
    registry.Add<MainNetworkManager>();
    registry.Add<NetCheckSceneName>();
}

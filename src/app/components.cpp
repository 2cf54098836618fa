/*
 * Builds the game's registry by passing one object through the registration functions of all
 * areas.
 */
#include "app/components.h"

Registry GameRegistry() {
    Registry registry;
    RegisterPlatform(registry);
    RegisterCore(registry);
    RegisterLevel(registry);
    RegisterUi(registry);
    RegisterAds(registry);
    RegisterNet(registry);
    RegisterMinigame(registry);
    return registry;
}

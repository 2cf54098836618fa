#pragma once

#include "platform/resources/registry.h"

/// Every class that the game's assets may name.
Registry GameRegistry();

void RegisterPlatform(Registry& registry);
void RegisterCore(Registry& registry);
void RegisterLevel(Registry& registry);
void RegisterUi(Registry& registry);
void RegisterAds(Registry& registry);
void RegisterNet(Registry& registry);
void RegisterMinigame(Registry& registry);

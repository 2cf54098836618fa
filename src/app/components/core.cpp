#include "app/components.h"
#include "core/services/music_in_scene.h"
#include "platform/resources/registry.h"

void RegisterCore(Registry& registry) { registry.Add<MusicInScene>(); }

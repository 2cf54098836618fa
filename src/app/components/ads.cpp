#include "ads/trigger_analytic.h"
#include "app/components.h"
#include "platform/resources/registry.h"

void RegisterAds(Registry& registry) { registry.Add<TriggerAnalytic>(); }

/*
 * Registers the advert panels and the analytics trigger as classes that assets may name.
 */
#include "ads/panel_add_money.h"
#include "ads/panel_boost.h"
#include "ads/panel_gdpr.h"
#include "ads/trigger_analytic.h"
#include "ads/video_prompt.h"
#include "app/components.h"
#include "platform/resources/registry.h"

void RegisterAds(Registry& registry) {
    // This and PanelWatchAd share video_prompt.h. Their base VideoPrompt is left out; its
    // constructor is protected, so it serves as a base alone.
    registry.Add<PanelAD200Money>();
    registry.Add<PanelAddMoney>();
    registry.Add<PanelBoost>();
    registry.Add<PanelGDPR>();
    registry.Add<PanelWatchAd>();
    registry.Add<TriggerAnalytic>();
}

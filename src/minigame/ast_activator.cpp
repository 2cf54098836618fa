/*
 * Announces the minigame first, then closes the zone and reports the visit; a two-player session
 * switches the object off at start.
 */
#include "minigame/ast_activator.h"

#include "ads/tarvo_analytics.h"
#include "core/constants.h"
#include "core/events.h"
#include "platform/scene/object.h"

void AstActivator::OnStart() {
    if (Constants::IS_TWO_PLAYER) Owner().SetActive(false);
}

void AstActivator::Interact() {
    events::MiniGameActivate.Broadcast();
    Deactivate();
    tarvo_analytics::Report("MiniAstro");
}

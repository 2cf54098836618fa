/*
 * Each interaction broadcasts RateUsShow first and PlExit right after it.
 */
#include "level/companions/nps_rate_us.h"

#include "core/events.h"

void NPS_RateUs::Interact() {
    events::RateUsShow.Broadcast();
    events::PlExit.Broadcast();
}

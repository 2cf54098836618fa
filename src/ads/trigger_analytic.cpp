#include "ads/trigger_analytic.h"

#include "ads/tarvo_analytics.h"
#include "platform/resources/fields.h"

void TriggerAnalytic::Describe(Fields& fields) { fields("m_event_name", m_event_name); }

void TriggerAnalytic::OnTriggerEnter(Collider& /*other*/) {
    // The object lasts until the end of the frame, in which more may enter.
    if (m_event_name.empty()) return;
    tarvo_analytics::Report(std::exchange(m_event_name, {}));
    Owner().Destroy();
}

void TriggerAnalytic::OnStart() {
    if (m_event_name.empty()) Owner().Destroy();
}

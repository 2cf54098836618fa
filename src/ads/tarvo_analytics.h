#pragma once

#include "core/services/singleton.h"
#include "platform/services/analytics.h"

/// Reports the game's named moments.
class tarvo_analytics : public Singleton<tarvo_analytics> {
public:
    /// `CustomEvent` on the service, unless that has ended.
    static void Report(std::string_view name) {
        if (tarvo_analytics* service = Instance()) service->CustomEvent(name);
    }

    void CustomEvent(std::string_view name) { m_provider.Send(name); }

private:
    void OnDisable() override { m_provider.Flush(); }

    Analytics m_provider;
};

#pragma once

#include <string>

#include "platform/scene/component.h"

/// Reports its event when something first enters its trigger, and is gone.
class TriggerAnalytic : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;

    std::string m_event_name;
};

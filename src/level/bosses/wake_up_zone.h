#pragma once

#include "platform/scene/component.h"

/// A zone that wakes a boss when a player first sets foot in it, and then goes away.
class WakeUpZone : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Touch(other); }
    void OnCollisionEnter(const Collision& collision) override;

protected:
    virtual void Wake() = 0;

private:
    void Touch(const Collider& other);
};

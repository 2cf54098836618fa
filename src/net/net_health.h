#pragma once

#include "platform/scene/component.h"

/// A health pack in a networked level: each device hands it to its own player, whoever touched it there.
class NetHealth final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    int m_health = 30;
    /// Both of a figure's colliders may touch it in one step.
    bool m_is_taken = false;
};

#pragma once

#include "platform/scene/component.h"

/// Spins its object, as a saw's blade spins.
class RotateObject : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFrame() override;

    /// Degrees a second, counter-clockwise.
    float m_speed_rot = 1000;
};

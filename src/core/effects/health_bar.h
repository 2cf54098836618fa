#pragma once

#include "platform/scene/component.h"

class Damageable;
class FillBar;

/// Shows the health of the `Damageable` above it, once that is hurt.
class HealthBar : public Component {
    void OnCreate() override;
    void OnFrame() override;

    Handle<FillBar> m_bar;
    Handle<Damageable> damageable;
};

#pragma once

#include "platform/scene/component.h"

class Light;

/// A short, fading flash of the light below it.
class BlinkPointLight : public Component {
public:
    /// Cuts a running flash short.
    void StartBlink();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

    Routine Blink();

    Handle<Light> m_light_2d;
    float m_intensive = 1;
    bool m_is_despawn = true;
    bool m_is_enable_start = false;
    float m_time_blink = 0.15f;
};

#pragma once

#include <vector>

#include "platform/scene/component.h"

class Light;

/// A failing lamp: it rests at full brightness for a random pause, dies down, and snaps back.
class LightFlickerEffect : public Component {
public:
    /// A series of flickers, with the range of the pause before each in seconds.
    struct TimerFlick {
        void Describe(Fields& fields);

        float min = 0;
        float max = 1;
        int count_flick = 1;
    };

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

    void DieDown();
    void Rest();
    void BeginFlicker();

    Handle<Light> light;
    float minIntensity = 0;
    float maxIntensity = 1;
    /// The fraction of the way to `minIntensity` that it falls in a second.
    int m_decay_time = 5;
    std::vector<TimerFlick> m_time_flick;
    bool m_is_count_flick_random = true;
    float m_cooldown = 0;
    bool m_is_flick = false;
    int m_index_flick_series = 0;
    int m_count_flick = 0;
};

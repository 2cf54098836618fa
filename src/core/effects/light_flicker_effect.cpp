/*
 * Alternates between two states, chosen each frame by m_is_flick. Rest holds the light at full and
 * counts down a pause, then BeginFlicker draws the next pause and switches to DieDown. DieDown
 * dims the light until it is nearly at its lowest, after which Rest snaps it back to full.
 */
#include "core/effects/light_flicker_effect.h"

#include "platform/graphics/light.h"
#include "platform/resources/fields.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"

namespace {

/// How near to its lowest the light must come for a flicker to end.
constexpr float kDarkEnough = 0.01f;

}  // namespace

void LightFlickerEffect::TimerFlick::Describe(Fields& fields) {
    fields("min", min);
    fields("max", max);
    fields("count_flick", count_flick);
}

void LightFlickerEffect::Describe(Fields& fields) {
    fields("minIntensity", minIntensity);
    fields("maxIntensity", maxIntensity);
    fields("m_decay_time", m_decay_time);
    fields("m_time_flick", m_time_flick);
    fields("m_is_count_flick_random", m_is_count_flick_random);
}

void LightFlickerEffect::OnCreate() {
    light = Owner().GetInChildren<Light>();
    if (light && !m_time_flick.empty()) {
        light->SetIntensity(maxIntensity);
    } else {
        // The frame methods use the light and index the list without checking, so the component
        // must not run without both.
        SetEnabled(false);
    }
}

void LightFlickerEffect::OnFrame() { m_is_flick ? DieDown() : Rest(); }

void LightFlickerEffect::DieDown() {
    // Each frame covers a share of the gap that remains, so the light slows as it dims. At 60
    // frames a second and a decay of 5 the share is about 0.083, and a fall from 1 to 0.01 takes
    // about 53 frames.
    light->SetIntensity(Lerp(light->Intensity(), minIntensity, Time::Delta() * static_cast<float>(m_decay_time)));
    // The light only creeps towards minIntensity, so waiting for equality could keep it dark for
    // very long.
    m_is_flick = light->Intensity() > minIntensity + kDarkEnough;
}

void LightFlickerEffect::Rest() {
    light->SetIntensity(maxIntensity);
    // The cooldown starts at 0, so the first flicker begins on the first frame.
    m_cooldown -= Time::Delta();
    if (m_cooldown <= 0) BeginFlicker();
}

void LightFlickerEffect::BeginFlicker() {
    // A new series is drawn only once the count is below zero. The count starts at 0, so the first
    // flicker uses series 0.
    if (m_count_flick < 0) {
        m_index_flick_series = Random::Int(0, static_cast<int>(m_time_flick.size()));
        const int count = m_time_flick[m_index_flick_series].count_flick;
        m_count_flick = m_is_count_flick_random ? Random::Int(0, count) : count;
    } else {
        --m_count_flick;
    }
    const TimerFlick& series = m_time_flick[m_index_flick_series];
    // Only Rest counts this pause down, so it begins after the flicker has died down.
    m_cooldown = Random::Real(series.min, series.max);
    m_is_flick = true;
}

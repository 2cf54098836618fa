/*
 * Flashes a child light by switching its object on, fading the intensity to zero over m_time_blink
 * seconds and switching it off again. The flash starts on enabling if m_is_enable_start is set, or
 * when StartBlink is called.
 */
#include "core/effects/blink_point_light.h"

#include "platform/graphics/light.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/tween.h"

void BlinkPointLight::Describe(Fields& fields) {
    fields("m_intensive", m_intensive);
    fields("m_is_despawn", m_is_despawn);
    fields("m_is_enable_start", m_is_enable_start);
    fields("m_time_blink", m_time_blink);
}

void BlinkPointLight::OnCreate() {
    m_light_2d = Owner().GetInChildren<Light>();
    if (m_light_2d) m_light_2d->Owner().SetActive(false);
}

void BlinkPointLight::OnEnable() {
    if (m_is_enable_start) StartBlink();
}

void BlinkPointLight::StartBlink() {
    // Without this, two fades would set the same light's intensity, and the older one would switch
    // it off early.
    StopRoutines();
    if (m_light_2d) Run(Blink());
}

Routine BlinkPointLight::Blink() {
    m_light_2d->Owner().SetActive(true);
    for (Tween fade(m_time_blink); fade.Advance(); co_await NextFrame{}) {
        m_light_2d->SetIntensity(fade.Between(m_intensive, 0.0f));
    }
    m_light_2d->Owner().SetActive(false);
    // Comes after the light is off, so the object does not go back to the pool lit.
    if (m_is_despawn) Pool::Despawn(Owner());
}

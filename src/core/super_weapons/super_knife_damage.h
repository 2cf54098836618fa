#pragma once

#include "core/services/clip_names.h"
#include "core/stats/damage_box.h"
#include "platform/scene/component.h"

class Sprite;

/// One of the whirling knives: it cuts the enemies that it touches, and throws them back.
class SuperKnifeDamage : public Component {
public:
    static constexpr float kFadeSeconds = 1;

    /// Fades in, from as far as it had faded out.
    void Show();
    /// Fades out, and switches its object off.
    void Hide();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    void Strike(const Object& victim);
    Routine Fade(float from, float to);
    Routine FadeAway();

    DamageBox m_damage_box;
    bool m_is_knocked = true;
    float m_force_knocked = 20;
    SoundName m_sound_kick;
    Handle<Sprite> m_sprite;
};

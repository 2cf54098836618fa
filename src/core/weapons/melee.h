#pragma once

#include <memory>

#include "core/services/clip_names.h"
#include "core/stats/damage_box.h"
#include "platform/color.h"

class Animator;
class Sprite;

/// A pair of hands, empty or not, whose "Kick" animation lands a blow on every enemy in a box.
class Melee : public Component {
public:
    /// Begins the swing, unless one is under way. Without a packet the blow is only seen and heard.
    void Kick(const std::shared_ptr<DamageBox>& damage);
    void OnAttack() const;
    void OnSoundSwing() const { PlayKickSound(m_sound_swing); }

    void SetColorArm(Color color) const;

    void Describe(Fields& fields) override;
    void ListCues(Cues& cues) override;

protected:
    static constexpr float kLowestKickPitch = 0.8f;

    void OnCreate() override { Init(); }

    virtual Vec2 BlowCentre() const = 0;
    virtual void PlayKickSound(std::string_view clip) const = 0;

private:
    void Init();

    Handle<Sprite> m_left_arm;
    Handle<Sprite> m_right_arm;
    Handle<Animator> m_animator;
    std::shared_ptr<DamageBox> m_damage_box;
    SoundName m_sound_swing;
    SoundName m_sound_kick;
    Vec2 m_size_kick_attak{1.5f, 1};
};

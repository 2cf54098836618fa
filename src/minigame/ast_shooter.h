#pragma once

#include "core/services/clip_names.h"
#include "core/weapons/shared_damage.h"
#include "platform/scene/component.h"

/// An enemy's turret: once a spawn, a while after it, it fires at the ship, once or in a burst of three.
class AstShooter : public Component {
public:
    void Describe(Fields& fields) override;

    /// One aimed shot, if the cooldown allows.
    void Shoot();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

    Routine Volley();

    const Template* m_bullet = nullptr;
    SoundName m_sound_shoot;
    SharedDamage m_damage_box;
    float m_shooting_rate = 0.1f;
    /// A burst of three.
    bool m_is_super = false;
    float m_shoot_cooldown = 0;
    Handle<Object> m_player;
};

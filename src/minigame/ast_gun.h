#pragma once

#include "core/services/clip_names.h"
#include "core/weapons/shared_damage.h"
#include "platform/scene/component.h"

/// One of the ship's two guns: it fires whenever it is asked and its cooldown allows, with one of three bullet kinds.
class AstGun : public Component {
public:
    enum class CurrBullet { BULLET_1, BULLET_2, BULLET_3 };

    void Describe(Fields& fields) override;

    void Shoot();
    CurrBullet Bullet() const { return m_curr_bullet; }
    void SetBullet(CurrBullet bullet) { m_curr_bullet = bullet; }

private:
    void OnStart() override { m_shoot_cooldown = 0; }
    void OnFrame() override;

    CurrBullet m_curr_bullet = CurrBullet::BULLET_1;
    const Template* m_bullet_1 = nullptr;
    const Template* m_bullet_2 = nullptr;
    const Template* m_bullet_3 = nullptr;
    Handle<Object> m_position_gun;
    SoundName m_sound_shoot;
    SharedDamage m_damage_box_1;
    SharedDamage m_damage_box_2;
    SharedDamage m_damage_box_3;
    bool m_is_flip = true;
    /// Seconds between shots.
    float m_shooting_rate = 0.1f;
    float m_shoot_cooldown = 0;
};

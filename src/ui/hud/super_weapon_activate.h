#pragma once

#include "core/constants.h"
#include "platform/scene/component.h"

class Button;
class Image;
class Picture;

/// A player's super-weapon button and its gauge, which the damage dealt to enemies fills. A full gauge fires, and
/// then takes nothing in for a while.
class SuperWeaponActivate : public Component {
public:
    /// The gauge of a level, which grows with its number up to level 7; later ones keep the size that they set.
    static float MaxDamageFor(int level, float set_size);

    void Describe(Fields& fields) override;

    void Damage(float damage);
    void SuperWeaponFull();
    void SuperWeaponIconUpdate(Constants::TypePlayer type_player, const Picture* icon);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void Fire();
    void UpdateDisplay();

    float m_max_damage = 10000;
    float m_curr_damage = 0;
    int m_number_curr_scene = 0;
    Constants::TypePlayer m_type_player = Constants::TypePlayer::PLAYERONE;
    Handle<Button> m_button_super_weapon_activate;
    Handle<Image> m_image_weapon;
    Handle<Image> m_image_red;
    float m_cooldown = 0;
};

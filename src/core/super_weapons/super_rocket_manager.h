#pragma once

#include "core/super_weapons/super_weapon_manager.h"
#include "core/weapons/volley.h"

/// Fires rocket after rocket where the player aims.
class SuperRocketManager : public SuperWeaponManager {
    void Describe(Fields& fields) override;
    void Attack() override;

    Routine FireRockets();

    Volley m_volley;
    bool m_is_flip = true;
};

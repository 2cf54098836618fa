#pragma once

#include "core/super_weapons/super_weapon_manager.h"

/// Throws a grenade where the player aims.
class GrenadeManager : public SuperWeaponManager {
    void Describe(Fields& fields) override;
    void Attack() override;

    const Template* m_grenade = nullptr;
    bool m_is_flip = true;
};

/// Throws a fire bottle the same way.
class FireBottleManager : public GrenadeManager {};

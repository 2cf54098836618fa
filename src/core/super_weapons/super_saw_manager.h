#pragma once

#include "core/super_weapons/super_weapon_manager.h"

/// Sends four saws out in a cross.
class SuperSawManager : public SuperWeaponManager {
    void Describe(Fields& fields) override;
    void Attack() override;

    const Template* m_saw = nullptr;
};

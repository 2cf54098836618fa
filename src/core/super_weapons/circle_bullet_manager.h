#pragma once

#include "core/super_weapons/super_weapon_manager.h"
#include "core/weapons/volley.h"

/// Fires ring after ring of shots all round the player.
class CircleBulletManager : public SuperWeaponManager {
    void Describe(Fields& fields) override { m_volley.Describe(fields); }
    void Attack() override;

    Routine FireRings();

    Volley m_volley;
};

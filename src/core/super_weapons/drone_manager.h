#pragma once

#include "core/super_weapons/super_weapon_manager.h"

/// Sends out one more escort drone.
class DroneManager : public SuperWeaponManager {
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Attack() override;

    Handle<Object> m_move_point;
    const Template* m_drone = nullptr;
};

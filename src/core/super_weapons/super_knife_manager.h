/*
 * Declares the knife whirl and what it keeps between attacks: the turned parent and the knives
 * looked up at creation.
 */
#pragma once

#include <vector>

#include "core/super_weapons/super_weapon_manager.h"

class SuperKnifeDamage;

/// Whirls four knives around the player.
class SuperKnifeManager : public SuperWeaponManager {
    void OnCreate() override;
    void OnEnable() override;
    void Attack() override;

    Routine Spin();
    Routine TurnFor(float real_seconds);

    Handle<Object> m_weapons;
    std::vector<Handle<SuperKnifeDamage>> m_knives;
};

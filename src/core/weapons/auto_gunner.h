#pragma once

#include "core/player/target_search.h"
#include "core/weapons/gun_mount.h"
#include "core/weapons/shared_damage.h"

class AbstractGun;

/// An ally who picks his own targets, turns the gun in his slot on them, and fires.
class AutoGunner : public TargetSearch {
protected:
    AutoGunner(std::string_view slot_path, float damage) : m_slot_path(slot_path), m_damage(damage) {}

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    std::string_view m_slot_path;
    float m_damage;
    float m_pierce_armor = 5;
    SharedDamage m_damage_box;
    Handle<AbstractGun> m_gun;
    GunMount m_mount;
};

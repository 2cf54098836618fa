#pragma once

#include "core/constants.h"
#include "platform/scene/object.h"

/// What an attack does to its target. An attacker owns one by `std::shared_ptr` and rewrites it for each attack, so
/// its projectiles in flight carry the values of the latest.
struct DamageBox {
    /// Armour subtracts, but a hit that it more than absorbs still deals 1; pierce adds its percentage of the damage.
    static float CalcDamageAndDefence(float damage, float defence, float pierce_armor);
    float DamageThrough(float armor) const { return CalcDamageAndDefence(m_damage, armor, m_pierce_armor); }

    /// Players and their friends skip a player's attack, and enemies an enemy's.
    bool HurtsPlayers() const { return m_object_damage != Constants::ObjectDamage::ENEMY; }
    bool HurtsEnemies() const { return m_object_damage != Constants::ObjectDamage::PLAYER; }

    float Damage() const { return m_damage; }
    void SetDamage(float damage) { m_damage = damage; }
    float PierceArmor() const { return m_pierce_armor; }
    void SetPierceArmor(float percent) { m_pierce_armor = percent; }
    Constants::ObjectDamage ObjectDamage() const { return m_object_damage; }
    void SetObjectDamage(Constants::ObjectDamage side) { m_object_damage = side; }
    Constants::TypeDamage TypeDamage() const { return m_type_damage; }
    void SetTypeDamage(Constants::TypeDamage type) { m_type_damage = type; }
    float LifeSteal() const { return m_life_steal; }
    void SetLifeSteal(float life_steal) { m_life_steal = life_steal; }
    bool IsCriticalDamage() const { return m_is_critical_damage; }
    void SetIsCriticalDamage(bool is_critical) { m_is_critical_damage = is_critical; }
    Object* FromObject() const { return m_from_object; }
    void SetFromObject(Object* attacker) { m_from_object = attacker; }
    Constants::TypeWeapon TypeWeapon() const { return m_type_wepon; }
    void SetTypeWeapon(Constants::TypeWeapon type) { m_type_wepon = type; }

    void Describe(Fields& fields);

    float m_damage = 1;
    float m_pierce_armor = 0;  ///< in per cent of the damage
    Constants::ObjectDamage m_object_damage = Constants::ObjectDamage::NONE;
    Constants::TypeDamage m_type_damage = Constants::TypeDamage::NONE;
    float m_life_steal = 0;
    bool m_is_critical_damage = false;
    Handle<Object> m_from_object;
    Constants::TypeWeapon m_type_wepon = Constants::TypeWeapon::RIFLE;
};

/*
 * Waits for a collider whose object carries an AbstractBullet, then deals one fixed, very large
 * damage packet to each receiver on its list that still exists, and destroys its own object.
 */
#include "level/hazards/do_not_shoot.h"

#include "core/weapons/abstract_bullet.h"
#include "platform/physics/collider.h"
#include "platform/resources/fields.h"

void DoNotShoot::Describe(Fields& fields) { fields("m_take_damage", m_take_damage); }

void DoNotShoot::OnTriggerEnter(Collider& other) {
    if (m_is_activate || !other.Owner().Get<AbstractBullet>()) return;
    // Set before the damage goes out, so that another touch in the meantime cannot deal it a
    // second time.
    m_is_activate = true;
    for (const TakeDamage* receiver : m_take_damage) {
        if (receiver) receiver->Damage(m_damage_box);
    }
    Owner().Destroy();
}

void DoNotShoot::OnCreate() {
    m_damage_box = {.m_damage = 1000,
                    .m_pierce_armor = 100,
                    .m_object_damage = Constants::ObjectDamage::ALL,
                    .m_type_damage = Constants::TypeDamage::PHYSICAL,
                    .m_from_object = &Owner(),
                    .m_type_wepon = Constants::TypeWeapon::ROCKET};
}

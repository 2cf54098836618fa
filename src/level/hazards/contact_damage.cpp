/*
 * Passes trigger and collision contacts alike to Hurt, which damages a victim that has a
 * TakeDamage and may push it away. Enemies get a packet of their own, which OnStart derives from
 * the configured one.
 */
#include "level/hazards/contact_damage.h"

#include "core/stats/take_damage.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/resources/fields.h"

namespace {

constexpr float kEnemyDamageFactor = 20;

}  // namespace

void ContactDamage::Describe(Fields& fields) {
    fields("m_damage_box", m_damage_box);
    fields("m_is_knocked", m_is_knocked);
    fields("m_force_knocked", m_force_knocked);
}

void ContactDamage::OnCollisionEnter(const Collision& collision) { Hurt(collision.m_other); }

void ContactDamage::OnStart() {
    // Only the damage is scaled: 5 for a player becomes 100 for an enemy. The copy is made once,
    // so a later change to m_damage_box does not reach enemies.
    m_damage_box_for_enemy = {.m_damage = m_damage_box.Damage() * kEnemyDamageFactor,
                              .m_pierce_armor = m_damage_box.PierceArmor(),
                              .m_object_damage = m_damage_box.ObjectDamage(),
                              .m_type_damage = m_damage_box.TypeDamage(),
                              .m_from_object = &Owner(),
                              .m_type_wepon = m_damage_box.TypeWeapon()};
}

void ContactDamage::Hurt(const Collider& other) const {
    const Object& victim = other.Owner();
    const TakeDamage* receiver = victim.Get<TakeDamage>();
    // Whatever cannot be hurt is not pushed either, even if it has a body.
    if (!receiver) return;
    receiver->Damage(victim.HasTag("Enemy") ? m_damage_box_for_enemy : m_damage_box);
    if (Body* body = victim.Get<Body>(); body && m_is_knocked) {
        // The direction is normalized, so the push is equally strong however far apart the two
        // centres are.
        body->ApplyImpulse(Normalized(victim.Position() - Owner().Position()) * m_force_knocked);
    }
}

/*
 * Takes hits off the barrel's health until none is left, then burns a fuse and detonates. Control
 * runs from OnDamage through LightFuse and Fuse to Explode, and m_is_destroy marks that the fuse
 * has been lit.
 */
#include "level/hazards/barrel_explosion.h"

#include "core/stats/take_damage.h"
#include "platform/animation/animator.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"

void BarrelExplosion::Describe(Fields& fields) {
    m_explosion.Describe(fields);
    fields("m_wait_and_destroy_time", m_wait_and_destroy_time);
    fields("m_damage_box", m_damage_box);
    fields("m_max_health", m_max_health);
    fields.Sibling(m_take_damage);
    fields.Sibling(m_anim);
}

void BarrelExplosion::OnCreate() { m_health = m_max_health; }

void BarrelExplosion::OnEnable() {
    // A barrel from the pool comes back spent, so its flag and health are reset at each enabling
    // and not only at creation.
    m_is_destroy = false;
    m_health = m_max_health;
    WhileEnabled(m_take_damage->DelegateOnDamage.Listen([this](const DamageBox& packet) { OnDamage(packet); }));
    m_anim->Play("Idle");
}

void BarrelExplosion::OnDamage(const DamageBox& packet) {
    m_health -= packet.Damage();
    // The flag keeps hits during the fuse from lighting a second one. From 20 health, hits of 15
    // and 10 leave -5 and light it; a third only lowers the number.
    if (m_health <= 0 && !m_is_destroy) LightFuse();
}

void BarrelExplosion::LightFuse() {
    m_is_destroy = true;
    m_anim->Play("Destroy");
    Run(Fuse());
}

Routine BarrelExplosion::Fuse() {
    co_await Seconds{m_wait_and_destroy_time};
    Explode();
}

void BarrelExplosion::Explode() {
    // The blast comes first, while the barrel is still in its place; only then does it go back to
    // the pool.
    m_explosion.Detonate(Owner(), m_damage_box);
    Pool::Despawn(Owner());
}

void BarrelExplosion::Boom() {
    m_explosion.Show(Owner());
    Pool::Despawn(Owner());
}

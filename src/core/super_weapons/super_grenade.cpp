/*
 * Detonates with its own damage box when the time is up, and only then goes back to the pool,
 * since the explosion is given the live object.
 */
#include "core/super_weapons/super_grenade.h"

#include "platform/resources/fields.h"
#include "platform/scene/pool.h"

void SuperGrenade::Describe(Fields& fields) {
    ThrownWeapon::Describe(fields);
    m_explosion.Describe(fields);
    fields("m_damage_box", m_damage_box);
}

void SuperGrenade::OnTimeUp() {
    m_explosion.Detonate(Owner(), m_damage_box);
    Pool::Despawn(Owner());
}

/*
 * Touch and timer both lead to Burst, which shows the explosion with its fire and then returns the
 * bottle to the pool.
 */
#include "core/super_weapons/fire_bottle.h"

#include "core/effects/explosion.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"

void FireBottle::Describe(Fields& fields) {
    ThrownWeapon::Describe(fields);
    fields("m_fire", m_fire);
    fields("m_sound_expl", m_sound_expl);
}

void FireBottle::Burst() {
    Explosion::Show(Owner(), m_sound_expl, m_fire);
    Pool::Despawn(Owner());
}

/*
 * Sorts what a thrown saw touches by whether a TakeDamage sits on it: without one it counts as a
 * wall, with one it is a body to be hurt. When the time is up, the saw explodes and goes back to
 * the pool.
 */
#include "core/super_weapons/super_saw.h"

#include "core/effects/explosion.h"
#include "core/stats/take_damage.h"
#include "platform/physics/collider.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"

SuperSaw::SuperSaw() : ThrownWeapon({.m_speed = 800, .m_time_explosion = 1, .m_spin = -600}) {
    m_impacts.m_sound_explosion = "puli (1)";
}

void SuperSaw::Describe(Fields& fields) {
    ThrownWeapon::Describe(fields);
    m_impacts.Describe(fields);
    fields("m_only_triggers", m_only_triggers);
    fields("m_sound_expl", m_sound_expl);
    fields("m_anim_explosion_2", m_anim_explosion_2);
    fields("m_damage_box", m_damage_box);
}

void SuperSaw::OnTouch(const Touch& touch) {
    TakeDamage* receiver = touch.m_other.Owner().Get<TakeDamage>();
    if (!receiver) {
        m_impacts.ShowWallHit(Owner(), touch.m_solid);
    } else if (!m_only_triggers || !touch.GrazesSolid()) {
        // With m_only_triggers set, a body is spared when the touch grazes a solid.
        receiver->Damage(m_damage_box);
        m_impacts.ShowBodyHit(Owner(), receiver->NuberBlood(), touch.m_solid);
    }
}

void SuperSaw::OnTimeUp() {
    Explosion::Show(Owner(), m_sound_expl, m_anim_explosion_2);
    Pool::Despawn(Owner());
}

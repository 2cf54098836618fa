/*
 * Turns the enemy's death event into a call that shows the blast on the devices receiving it; the
 * subscription lasts while this component is enabled.
 */
#include "net/net_clown_boom.h"

#include "core/effects/explosion.h"
#include "level/enemies/abstract_enemy_stat.h"
#include "platform/resources/fields.h"

void NetClownBoom::Describe(Fields& fields) {
    fields.Sibling(m_enemy_stat);
    fields("m_sound_expl", m_sound_expl);
    fields("m_anim_explosion", m_anim_explosion);
}

void NetClownBoom::OnEnable() {
    WhileEnabled(m_enemy_stat->OnDestroyEnemy.Listen([this] { m_rpc_boom.Send(); }));
}

void NetClownBoom::Boom() { Explosion::Show(Owner(), m_sound_expl, m_anim_explosion); }

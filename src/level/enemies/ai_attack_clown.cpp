/*
 * Reaching the player and being killed both lead to Boom, which detonates at most once for each
 * time the clown is enabled.
 */
#include "level/enemies/ai_attack_clown.h"

#include "core/services/sound_manager.h"
#include "level/enemies/abstract_enemy_stat.h"
#include "platform/resources/fields.h"

void AIAttackClown::Describe(Fields& fields) {
    Chaser::Describe(fields);
    m_explosion.Describe(fields);
    fields("m_sound_clown_scream", m_sound_clown_scream);
}

void AIAttackClown::OnCreate() {
    Chaser::OnCreate();
    m_damage_box->SetObjectDamage(Constants::ObjectDamage::ALL);
}

void AIAttackClown::OnEnable() {
    // Cleared on every enabling, since an enemy that comes back from the pool would otherwise
    // never blow up again.
    m_is_boom = false;
    Chaser::OnEnable();
    WhileEnabled(m_enemy_stat->OnDestroyEnemy.Listen([this] { Boom(); }));
    SoundManager::Instance()->PlaySound(m_sound_clown_scream, 1);
}

void AIAttackClown::Boom() {
    // Its own blast kills it, which comes back here.
    if (!std::exchange(m_is_boom, true)) m_explosion.Detonate(Owner(), *m_damage_box);
}

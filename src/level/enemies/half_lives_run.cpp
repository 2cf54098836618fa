/*
 * Listens to the health and, the first time it falls below half its base, makes the chaser run;
 * disabling restores the earlier move and allows another switch.
 */
#include "level/enemies/half_lives_run.h"

#include "level/enemies/abstract_enemy_stat.h"
#include "platform/resources/fields.h"

void HalfLivesRun::Describe(Fields& fields) {
    fields.Sibling(m_enemy_stat);
    fields.Sibling(m_ai_attak_player);
}

void HalfLivesRun::OnStart() {
    WhileAlive(m_enemy_stat->m_health.CurrValueChange.Listen([this](float health) { OnHealthChanged(health); }));
}

void HalfLivesRun::OnDisable() {
    // It comes back from the pool at its old pace.
    if (std::exchange(m_is_activate, false) && m_ai_attak_player) m_ai_attak_player->m_type_move = m_unhurt_move;
}

void HalfLivesRun::OnHealthChanged(float health) {
    // With a base of 100, a health of 50 changes nothing and 49 sets it off.
    if (m_is_activate || health >= m_enemy_stat->m_health.BaseValue() / 2) return;
    m_is_activate = true;
    m_unhurt_move = m_ai_attak_player->m_type_move;
    m_ai_attak_player->ToRun();
}

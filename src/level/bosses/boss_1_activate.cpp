/*
 * When its zone wakes, this activates the linked boss, if there is one.
 */
#include "level/bosses/boss_1_activate.h"

#include "level/bosses/boss_ai_1.h"
#include "platform/resources/fields.h"

void Boss_1_Activate::Describe(Fields& fields) { fields("m_boss_ai_1", m_boss_ai_1); }

void Boss_1_Activate::Wake() {
    if (m_boss_ai_1) m_boss_ai_1->ActivateBoss();
}

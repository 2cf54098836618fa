/*
 * When its zone wakes, it activates the linked boss, or does nothing without one.
 */
#include "level/bosses/activator_mini_boss_king_scarab.h"

#include "level/bosses/mini_boss_ai_scarab.h"
#include "platform/resources/fields.h"

void ActivatorMiniBossKingScarab::Describe(Fields& fields) { fields("m_boss", m_boss); }

void ActivatorMiniBossKingScarab::Wake() {
    if (m_boss) m_boss->ActivateBoss();
}

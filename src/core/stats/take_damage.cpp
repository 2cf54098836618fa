/*
 * Names the single stored field; hits themselves pass straight to the listeners.
 */
#include "core/stats/take_damage.h"

#include "platform/resources/fields.h"

void TakeDamage::Describe(Fields& fields) { fields("m_number_blod", m_number_blod); }

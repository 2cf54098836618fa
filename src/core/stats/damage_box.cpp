/*
 * Works out how much of a hit gets through armour, and names the fields that a stored damage box
 * may set.
 */
#include "core/stats/damage_box.h"

#include "platform/resources/fields.h"

// Damage 10 against defence 4 with 50 per cent pierce gives 6 + 5 = 11; against defence 20 it
// gives 1 + 5 = 6.
float DamageBox::CalcDamageAndDefence(float damage, float defence, float pierce_armor) {
    const float past_armor = damage < defence ? 1 : damage - defence;
    const float pierced = std::clamp(pierce_armor, 0.0f, 100.0f) * damage / 100;
    return std::max(past_armor + pierced, 0.0f);
}

void DamageBox::Describe(Fields& fields) {
    fields("m_damage", m_damage);
    fields("m_pierce_armor", m_pierce_armor);
    fields("m_object_damage", m_object_damage);
    fields("m_type_damage", m_type_damage);
    fields("m_life_steal", m_life_steal);
    fields("m_is_critical_damage", m_is_critical_damage);
    fields("m_from_object", m_from_object);
    fields("m_type_wepon", m_type_wepon);
}

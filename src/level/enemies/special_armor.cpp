/*
 * Picks the armour that a packet must get through by its type of damage, and lists the two special
 * values among the owner's fields.
 */
#include "level/enemies/special_armor.h"

#include "platform/resources/fields.h"

void SpecialArmor::DescribeArmor(Fields& fields) {
    fields("m_armor_plasma", m_armor_plasma);
    fields("m_armor_acid", m_armor_acid);
    m_armor_plasma.setStatType(StatType::ARMOR_PLASMA);
    m_armor_acid.setStatType(StatType::ARMOR_ACID);
}

float SpecialArmor::DamageOf(const DamageBox& packet, const StatValue& ordinary_armor) const {
    switch (packet.TypeDamage()) {
        case Constants::TypeDamage::PLASMA: return packet.DamageThrough(m_armor_plasma.Value());
        case Constants::TypeDamage::ACID: return packet.DamageThrough(m_armor_acid.Value());
        // Every other type, PHYSICAL among them, meets the ordinary armour.
        default: return packet.DamageThrough(ordinary_armor.Value());
    }
}

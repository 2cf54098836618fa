#pragma once

#include "core/stats/damage_box.h"
#include "core/stats/stat_value.h"

/// What stands in for a creature's ordinary armour against plasma and acid.
class SpecialArmor {
public:
    StatValue m_armor_plasma{StatType::ARMOR_PLASMA};
    StatValue m_armor_acid{StatType::ARMOR_ACID};

protected:
    void DescribeArmor(Fields& fields);
    float DamageOf(const DamageBox& packet, const StatValue& ordinary_armor) const;
};

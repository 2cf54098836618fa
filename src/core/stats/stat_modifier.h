#pragma once

#include <string>

#include "core/stats/stat_type.h"

class Fields;

/// A change to a stat, attached while a buff lasts or a weapon is in hand.
struct StatModifier {
    StatType m_stat_type = StatType::NONE;
    float m_value = 0;
    StatModType m_stat_mod_type = StatModType::Flat;
    int m_order = -1;  ///< the lower applies first

    friend bool operator==(const StatModifier&, const StatModifier&) = default;

    std::string STatModifierToStirng() const;
    void Describe(Fields& fields);
};

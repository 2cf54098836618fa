/*
 * Turns a modifier into a short line for display, made of the stat's name, a sign, the amount and
 * a suffix for the kind of change. It also names the modifier's fields for loading.
 */
#include "core/stats/stat_modifier.h"

#include <fmt/core.h>

#include "platform/resources/fields.h"

namespace {

// Types without a case here, such as the ammunition ones and MAGAZINE, get an empty name, so their
// line starts with the space that follows it.
std::string_view DisplayName(StatType type) {
    switch (type) {
        case StatType::HEALTH: return "health";
        case StatType::POWER: return "power";
        case StatType::SPEED: return "speed";
        case StatType::CHARGE: return "charge";
        case StatType::CHARGE_SPEED: return "charge speed";
        case StatType::RECHARGE_TIME: return "recharge time";
        case StatType::ARMOR: return "armor";
        case StatType::ARMOR_PLASMA: return "armor plasma";
        case StatType::ARMOR_ACID: return "armor acid";
        case StatType::DAMAGE: return "damage";
        case StatType::DAMAGE_PLASMA: return "damage plasma";
        case StatType::DAMAGE_ACID: return "damage acid";
        case StatType::RATE_OF_FIRE: return "rate fire";
        case StatType::CRITICAL_DAMAGE: return "critical damage";
        case StatType::CHANCE_OF_CRITICAL_DAMAGE: return "chance critical damage";
        case StatType::DADGE_CHANCE: return "dadge chance";
        case StatType::LIFE_STEAL: return "life steal";
        case StatType::PIERCE_ARMOR: return "armor pierce";
        default: return "";
    }
}

}  // namespace

std::string StatModifier::STatModifierToStirng() const {
    // Only the plus is added by hand, since a negative number prints its own minus: a flat 5 on
    // SPEED reads "speed +5", a flat -5 reads "speed -5", and 0 has no sign.
    std::string lead = fmt::format("{} {}", DisplayName(m_stat_type), m_value > 0 ? "+" : "");
    const float amount = m_value + 0.0f;  // turns -0 into 0
    switch (m_stat_mod_type) {
        case StatModType::Flat: return fmt::format("{}{}", lead, amount);
        case StatModType::PercentAdd: return fmt::format("{}{}%", lead, amount);
        case StatModType::PercentMult: return fmt::format("{}{}% base", lead, amount);
    }
    // Reached only if the kind is none of the three enumerators; the line then has no amount.
    return lead;
}

void StatModifier::Describe(Fields& fields) {
    fields("m_stat_type", m_stat_type);
    fields("m_value", m_value);
    fields("m_stat_mod_type", m_stat_mod_type);
    fields("m_order", m_order);
}

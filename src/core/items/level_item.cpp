/*
 * Bounds an item's level and turns a level into the multiplier of its upgrade price.
 */
#include "core/items/level_item.h"

#include "platform/resources/fields.h"

void LevelItem::SetLevel(int level) { m_level = std::clamp(level, 1, kHighestLevel); }

int LevelItem::PriceFactor(int level) {
    // Indexed by level: at level 4 the factor is 12, so a base of 500 costs 6000.
    constexpr std::array kFactors{0, 1, 2, 6, 12, 20, 36, 56, 80};
    return level >= 0 && level < std::ssize(kFactors) ? kFactors[level] : level;
}

void LevelItem::Describe(Fields& fields) {
    ItemType::Describe(fields);
    fields("m_category_item", m_category_item);
    fields("m_level", m_level);
    fields("m_power", m_power);
    fields("m_modifiers", m_modifiers);
    fields("m_price_level", m_price_level);
}

#pragma once

#include <vector>

#include "core/items/item_type.h"
#include "core/stats/stat_modifier.h"

/// An item that coins can improve.
class LevelItem : public ItemType {
public:
    enum class CategoryItem { COMMON, RARE, EPIC, LEGENDARY };

    static constexpr int kHighestLevel = 8;

    CategoryItem GetCategoryItem() const { return m_category_item; }
    int Level() const { return m_level; }
    /// Kept from 1 to the highest, whatever a save file or a peer says.
    void SetLevel(int level);
    float Power() const { return m_power; }
    /// On the player's stats while the item is in hand.
    const std::vector<StatModifier>& Modifiers() const { return m_modifiers; }

    /// Of the next level.
    int PriceLevel() const { return m_price_level * PriceFactor(m_level); }

    void Describe(Fields& fields) override;

protected:
    /// Prices climb steeply from the third level on.
    static int PriceFactor(int level);
    /// What a base number becomes with upgrades that each add a percentage of it. Dividing last keeps whole results
    /// whole, for those who drop the fraction.
    static float Upgraded(float base, float percent, int steps) {
        return base * (100 + percent * static_cast<float>(steps)) / 100;
    }

private:
    CategoryItem m_category_item = CategoryItem::COMMON;
    int m_level = 1;
    float m_power = 1;
    std::vector<StatModifier> m_modifiers;
    int m_price_level = 500;
};

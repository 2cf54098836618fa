#pragma once

#include <map>

#include "core/services/singleton.h"

/// The coins that a dying enemy scatters: of each kind, a random number up to its most.
class MoneyThrow : public Component {
public:
    /// Knows the template of each coin, and has a few ready before the first death.
    class PreloadMoney : public Singleton<PreloadMoney> {
    public:
        enum class NameMoney { BRONZE = 1, COPPER, SILVER, GOLD, PLATINUM, ALMAZY_1, ALMAZY_2, ALMAZY_3 };

        const Template* GetPrefabMoney(NameMoney value) const { return m_prefab_map.at(value); }

    private:
        void OnCreate() override;

        std::map<NameMoney, const Template*> m_prefab_map;
    };

    using NameMoney = PreloadMoney::NameMoney;

    void TrowMoney() const { TrowMoney(Owner().Position()); }
    void TrowMoney(Vec2 position) const;
    /// So many coins of one kind.
    void TrowMoney(NameMoney name, int money) const { TrowMoneyPosition(Owner().Position(), name, money); }
    void TrowMoneyPosition(Vec2 position, NameMoney name, int money) const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { PreloadMoney::Instance(); }

    int m_max_bronze = 5;  ///< there is always one at least
    int m_max_silver = 2;
    int m_max_gold = 0;
    int m_max_copper = 0;
    int m_max_platinum = 0;
    int m_max_almazy_3 = 0;
    int m_max_almazy_2 = 0;
    int m_max_almazy_1 = 0;
    float m_radius_throw = 1;
};

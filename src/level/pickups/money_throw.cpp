/*
 * Rolls a count for each kind of coin and scatters that many pickups around a point. Creating a
 * MoneyThrow already touches the PreloadMoney singleton, whose OnCreate finds the templates and
 * fills the pools, so that work is not left to the first throw.
 */
#include "level/pickups/money_throw.h"

#include "level/pickups/bonus_throw.h"
#include "platform/resources/fields.h"
#include "platform/scene/pool.h"
#include "platform/scene/random.h"

using enum MoneyThrow::PreloadMoney::NameMoney;

namespace {

constexpr std::size_t kPreloadedOfEachKind = 12;

// Every NameMoney value needs a row here: GetPrefabMoney reads the map with at(), which throws for
// a missing kind.
constexpr std::pair<MoneyThrow::NameMoney, std::string_view> kCoins[] = {
    {BRONZE, "Prefabs/Bonus/Money/MoneyBronze"},     {SILVER, "Prefabs/Bonus/Money/MoneySilver"},
    {GOLD, "Prefabs/Bonus/Money/MoneyGold"},         {COPPER, "Prefabs/Bonus/Money/MoneyCopper"},
    {PLATINUM, "Prefabs/Bonus/Money/MoneyPlatinum"}, {ALMAZY_1, "Prefabs/Bonus/Money/MoneyAlmasy"},
    {ALMAZY_2, "Prefabs/Bonus/Money/MoneyAlmasy_2"}, {ALMAZY_3, "Prefabs/Bonus/Money/MoneyAlmasy_3"},
};

}  // namespace

void MoneyThrow::PreloadMoney::OnCreate() {
    for (const auto& [kind, name] : kCoins) {
        m_prefab_map[kind] = Catalogue::Find<Template>(name);
        // Eight kinds at twelve each make 96 coins preloaded.
        Pool::Preload(m_prefab_map[kind], kPreloadedOfEachKind);
    }
}

void MoneyThrow::TrowMoney(Vec2 position) const {
    const auto draw = [&](NameMoney kind, int fewest, int most) {
        // The + 1 lets the most itself be drawn. Bronze, at its default of 5, gives 1 to 5; a kind
        // whose most is 0 gives none.
        TrowMoneyPosition(position, kind, Random::Int(fewest, most + 1));
    };
    draw(BRONZE, 1, m_max_bronze);
    draw(SILVER, 0, m_max_silver);
    draw(GOLD, 0, m_max_gold);
    draw(COPPER, 0, m_max_copper);
    draw(PLATINUM, 0, m_max_platinum);
    draw(ALMAZY_3, 0, m_max_almazy_3);
    draw(ALMAZY_2, 0, m_max_almazy_2);
    draw(ALMAZY_1, 0, m_max_almazy_1);
}

void MoneyThrow::TrowMoneyPosition(Vec2 position, NameMoney name, int money) const {
    const Template* coin = PreloadMoney::Instance()->GetPrefabMoney(name);
    // A count of zero or less spawns nothing.
    for (int i = 0; i < money; ++i) Scatter(coin, position, m_radius_throw, Owner());
}

void MoneyThrow::Describe(Fields& fields) {
    fields("m_max_bronze", m_max_bronze);
    fields("m_max_silver", m_max_silver);
    fields("m_max_gold", m_max_gold);
    fields("m_max_copper", m_max_copper);
    fields("m_max_platinum", m_max_platinum);
    fields("m_max_almazy_3", m_max_almazy_3);
    fields("m_max_almazy_2", m_max_almazy_2);
    fields("m_max_almazy_1", m_max_almazy_1);
    fields("m_radius_throw", m_radius_throw);
}

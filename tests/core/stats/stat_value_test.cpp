/*
 * Checks the arithmetic of character stats without starting the engine: how modifiers combine, how
 * the current value is held between zero and the final value, and when listeners are told. A final
 * value is worked out from the base and the attached modifiers. Any change to these can pull the
 * current value down, but a higher maximum does not raise it. The damage formula for armour and
 * pierce is checked at the end.
 */
#include "core/stats/stat_value.h"

#include <gmock/gmock.h>

#include "core/stats/damage_box.h"

namespace {

using enum StatModType;
using testing::ElementsAre;

StatModifier Modifier(StatModType type, float value, int order = -1) { return {StatType::HEALTH, value, type, order}; }

TEST(StatValue, AppliesModifiersByOrderAndSumsNeighbouringPercentages) {
    struct Case {
        std::vector<StatModifier> modifiers;
        float value;
    };
    for (const Case& c : {
             // Worked through: (100 + 10) * 0.5 = 55; 100 * (0.5 + 1.5) = 200; 100 * 0.5 + 10 =
             // 60, then * 0.5 = 30, as the flat step between keeps the percentages from being
             // summed; 100 * 2 * 3 = 600; and 100 - 500 stops at 0.
             Case{{Modifier(PercentAdd, 0.5f, 1), Modifier(Flat, 10, 0)}, 55},
             Case{{Modifier(PercentAdd, 0.5f), Modifier(PercentAdd, 1.5f)}, 200},
             Case{{Modifier(PercentAdd, 0.5f, 3), Modifier(PercentAdd, 0.5f, 1), Modifier(Flat, 10, 2)}, 30},
             Case{{Modifier(PercentMult, 2), Modifier(PercentMult, 3)}, 600},
             Case{{Modifier(Flat, -500)}, 0},
         }) {
        StatValue stat(100, StatType::HEALTH);
        for (const StatModifier& modifier : c.modifiers) stat.AddModifier(modifier);
        EXPECT_FLOAT_EQ(stat.Value(), c.value);
    }
}

TEST(StatValue, KeepsTheCurrentValueInRangeAndTellsOfEveryChange) {
    StatValue stat(100, StatType::HEALTH);
    std::vector<float> current, final;
    const Subscription first = stat.CurrValueChange.Listen([&](float value) { current.push_back(value); });
    const Subscription second = stat.ValueChange.Listen([&](float value) { final.push_back(value); });

    stat.SetCurrValue(-5);
    stat.SetCurrValue(150);
    stat.AddModifier(Modifier(Flat, -40));
    stat.SetBaseValue(200);
    stat.SetBaseValue(200);

    // -5 becomes 0, 150 becomes 100, and the modifier lowers the maximum to 60. Raising the base
    // to 200 makes the final value 160 but leaves the current one at 60, and setting the same base
    // again tells nobody.
    EXPECT_THAT(current, ElementsAre(0, 100, 60));
    EXPECT_THAT(final, ElementsAre(100, 60, 160));
}

TEST(StatValue, RemovalSaysWhetherAnythingWasAttached) {
    StatValue stat(100, StatType::HEALTH);
    const std::vector list{Modifier(Flat, 5), Modifier(Flat, 7)};
    stat.AddModifier(list[0]);

    // Type and value match but the order does not, so this is a different modifier.
    EXPECT_FALSE(stat.RemoveModifier(Modifier(Flat, 5, 2)));
    // Only the first of the two was attached; one match is enough for true.
    EXPECT_TRUE(stat.RemoveModifier(list));
    EXPECT_FALSE(stat.RemoveModifier(list));
    EXPECT_EQ(stat.Value(), 100);
}

TEST(StatValue, RemovingAListKeepsTheCurrentValueInRangeOfWhatIsLeft) {
    StatValue stat(100, StatType::HEALTH);
    // By order, 100 - 90 = 10 and 10 * 10 = 100, so the maximum starts at 100. The list is removed
    // with the multiplier first, which is why the limit may be applied only after the last
    // removal. Listeners hear 100 once, although the value did not change.
    const std::vector list{Modifier(PercentMult, 10, 1), Modifier(Flat, -90, 0)};
    for (const StatModifier& modifier : list) stat.AddModifier(modifier);
    stat.CurrValueToMax();
    std::vector<float> current;
    const Subscription listening = stat.CurrValueChange.Listen([&](float value) { current.push_back(value); });

    stat.RemoveModifier(list);
    EXPECT_THAT(current, ElementsAre(100)) << "not lowered to the 10 that the base and the first removal make";
}

TEST(StatModifier, DescribesItself) {
    EXPECT_EQ(Modifier(Flat, 10).STatModifierToStirng(), "health +10");
    // The stored number is printed as it is, not multiplied by 100.
    EXPECT_EQ(Modifier(PercentAdd, -0.5f).STatModifierToStirng(), "health -0.5%");
    EXPECT_EQ(Modifier(PercentMult, 2).STatModifierToStirng(), "health +2% base");
}

TEST(Armour, SubtractsFromDamageAndPierceAddsOnTop) {
    struct Case {
        float damage, armour, pierce, dealt;
    };
    // Armour above the damage still lets 1 through, even for a hit of 0, while equal armour leaves
    // 0. Pierce adds a percentage of the raw damage: 50 on a hit of 10 adds 5, so 1 becomes 6. It
    // is limited to 0 to 100, so 250 adds 10 and -20 adds nothing.
    for (const Case c : {Case{10, 4, 0, 6},
                         {10, 10, 0, 0},
                         {10, 15, 0, 1},
                         {10, 15, 50, 6},
                         {10, 0, 250, 20},
                         {10, 4, -20, 6},
                         {0, 5, 0, 1}}) {
        EXPECT_FLOAT_EQ(DamageBox::CalcDamageAndDefence(c.damage, c.armour, c.pierce), c.dealt)
            << c.damage << " against " << c.armour << ", pierce " << c.pierce;
    }
}

}  // namespace

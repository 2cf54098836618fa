#pragma once

#include "level/enemies/creature_stat.h"
#include "level/enemies/special_armor.h"

/// A companion's health: he is hurt by what hurts players, and dies as an enemy does.
class NPS_Stats : public CreatureStat, public SpecialArmor {
public:
    void SlotOnDamage(const DamageBox& packet) override;
    void Describe(Fields& fields) override;

    /// At death. Whoever listens takes over removing him.
    Event<> OnDestroyNPS;
};

#pragma once

#include "level/enemies/abstract_enemy_stat.h"
#include "level/enemies/special_armor.h"

/// The health and armour of every enemy on a single device, the bosses included.
class EnemyStat : public AbstractEnemyStat, public SpecialArmor {
public:
    void SlotOnDamage(const DamageBox& packet) override;
    void Describe(Fields& fields) override;
};

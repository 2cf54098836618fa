#pragma once

enum class StatType {
    NONE,
    HEALTH,
    POWER,
    SPEED,
    CHARGE,
    CHARGE_SPEED,
    RECHARGE_TIME,
    ARMOR,
    ARMOR_PLASMA,
    ARMOR_ACID,
    DAMAGE,
    DAMAGE_PLASMA,
    DAMAGE_ACID,
    DAMAGE_ARM,
    RATE_OF_FIRE,
    CRITICAL_DAMAGE,
    CHANCE_OF_CRITICAL_DAMAGE,
    DADGE_CHANCE,
    LIFE_STEAL,
    PIERCE_ARMOR,
    AMMO_ARM,
    AMMO_PISTOL,
    AMMO_RIFLE,
    AMMO_SMG,
    AMMO_LASER,
    AMMO_ROCKET,
    AMMO_SNIPER,
    AMMO_SHOTGUN,
    MAGAZINE,
};

/// Both percentages are factors: 2 doubles a stat and 0.5 halves it. Neighbouring `PercentAdd`s are summed first.
enum class StatModType { Flat, PercentAdd, PercentMult };

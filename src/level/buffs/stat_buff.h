#pragma once

#include "core/stats/stat_modifier.h"
#include "level/buffs/buff.h"

class StatValue;

/// A buff that puts one modifier on a stat of each player while it runs.
class StatBuff : public Buff {
public:
    void Activate(int number) override;
    void Process(float delta_time) override;
    void Stop() override;
    bool IsCompleted() const override { return m_is_completed; }

protected:
    /// Its modifier, and what it becomes while the buff runs.
    virtual StatModifier& Modifier() = 0;
    virtual float Value() const = 0;
    virtual StatModType ModType() const = 0;
    virtual StatValue& Target(PlayerStat& player) const = 0;

private:
    void Complete();

    bool m_is_completed = true;
};

/// Adds to the armour.
class ArmorBuff final : public StatBuff {
public:
    void Describe(Fields& fields) override;

private:
    StatModifier& Modifier() override { return m_armor_modifer; }
    float Value() const override { return static_cast<float>(m_value); }
    StatModType ModType() const override { return StatModType::Flat; }
    StatValue& Target(PlayerStat& player) const override;

    int m_value = 10;
    StatModifier m_armor_modifer{StatType::ARMOR, 10, StatModType::Flat, 0};
};

/// Multiplies the damage of every shot: above 1 makes it stronger.
class DamageBuff final : public StatBuff {
public:
    void Describe(Fields& fields) override;

private:
    StatModifier& Modifier() override { return m_damage_modifer; }
    float Value() const override { return m_value; }
    StatModType ModType() const override { return StatModType::PercentAdd; }
    StatValue& Target(PlayerStat& player) const override;

    float m_value = 0.5f;
    StatModifier m_damage_modifer{StatType::DAMAGE, 0.5f, StatModType::PercentAdd, 1};
};

/// Multiplies the speed: above 1 makes it faster.
class SpeedBuff final : public StatBuff {
public:
    void Describe(Fields& fields) override;

private:
    StatModifier& Modifier() override { return m_speed_modifer; }
    float Value() const override { return static_cast<float>(m_value); }
    StatModType ModType() const override { return StatModType::PercentAdd; }
    StatValue& Target(PlayerStat& player) const override;

    int m_value = 2;
    StatModifier m_speed_modifer{StatType::SPEED, 2, StatModType::PercentAdd, 0};
};

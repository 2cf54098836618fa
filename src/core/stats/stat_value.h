#pragma once

#include <limits>
#include <span>
#include <vector>

#include "core/stats/stat_modifier.h"
#include "platform/scene/event.h"

struct Source;

/// A quantity such as health or a magazine: a base, the final value that its modifiers make of that, and a current
/// value that rises and falls below the final one.
class StatValue {
public:
    StatValue() = default;
    explicit StatValue(StatType type) : m_type(type) {}
    StatValue(float base, StatType type, float minimum = 0) : m_type(type), m_base_value(base), m_min_value(minimum) {}

    StatType getStatType() const { return m_type; }
    void setStatType(StatType type) { m_type = type; }

    float BaseValue() const { return m_base_value; }
    /// Leaves the current value alone.
    void SetBaseValue(float value);

    /// The final value.
    float Value() const;

    float CurrValue() const { return m_curr_value; }
    /// Kept between the minimum and the final value.
    void SetCurrValue(float value);
    float CurrValueToMax();

    void AddModifier(const StatModifier& modifier);
    /// Whether anything was removed.
    bool RemoveModifier(const StatModifier& modifier);
    bool RemoveModifier(std::span<const StatModifier> modifiers);

    /// One number for a full stat of that base, or a map of its fields.
    friend void Read(const Source& source, StatValue& stat);

    Event<float> CurrValueChange;
    Event<float> ValueChange;

private:
    static constexpr float kNeverComputed = -99999;

    float Compute() const;
    /// Takes the modifier off, and says whether it was on.
    bool Detach(const StatModifier& modifier);
    void SortModifiers();
    void AfterModifiersChanged();

    StatType m_type = StatType::NONE;
    float m_base_value = 0;
    float m_curr_value = 0;
    float m_min_value = 0;
    float m_max_value = std::numeric_limits<float>::max();
    mutable bool m_is_dirty = true;
    mutable float m_last_base_value = 0;
    mutable float m_value = kNeverComputed;
    std::vector<StatModifier> m_stat_modifiers;
};

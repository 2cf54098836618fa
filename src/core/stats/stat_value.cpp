/*
 * Keeps the final value cached and works it out again on demand: after a change of the base or the
 * modifiers, the next Value() runs Compute and raises ValueChange. Changes to the modifiers end in
 * AfterModifiersChanged, which refreshes the final value before it fits the current one to it, so
 * listeners hear of the two in that order. Compute relies on the modifiers being sorted already.
 */
#include "core/stats/stat_value.h"

#include <algorithm>

#include "platform/resources/fields.h"

void StatValue::SetBaseValue(float value) {
    m_base_value = value;
    Value();  // so that listeners hear of it now
}

float StatValue::Value() const {
    if (m_is_dirty || m_base_value != m_last_base_value) {
        m_last_base_value = m_base_value;
        m_value = Compute();
        // Cleared before the event is raised, so a listener that calls Value() gets the cached
        // number and does not set off another round.
        m_is_dirty = false;
        ValueChange.Raise(m_value);
    }
    return m_value;
}

void StatValue::SetCurrValue(float value) {
    // With a minimum of 0 and a final value of 100, -5 becomes 0 and 130 becomes 100.
    m_curr_value = value < m_min_value ? m_min_value : std::min(Value(), value);
    CurrValueChange.Raise(m_curr_value);
}

float StatValue::CurrValueToMax() {
    m_curr_value = Value();
    CurrValueChange.Raise(m_curr_value);
    return m_curr_value;
}

void StatValue::AddModifier(const StatModifier& modifier) {
    m_stat_modifiers.push_back(modifier);
    SortModifiers();
    AfterModifiersChanged();
}

bool StatValue::RemoveModifier(const StatModifier& modifier) {
    if (!Detach(modifier)) return false;
    AfterModifiersChanged();
    return true;
}

// The current value is kept in range once, against the value that is left when all of them are gone.
bool StatValue::RemoveModifier(std::span<const StatModifier> modifiers) {
    // An empty list still goes on while a recomputation is pending, so that the current value is
    // checked against the new final one.
    if (modifiers.empty() && !m_is_dirty) return false;
    bool removed = false;
    for (const StatModifier& modifier : modifiers) removed |= Detach(modifier);
    AfterModifiersChanged();
    return removed;
}

bool StatValue::Detach(const StatModifier& modifier) {
    // A match needs all four fields equal. Of several equal modifiers one goes per call, so two
    // buffs of the same kind can end separately.
    const auto attached = std::ranges::find(m_stat_modifiers, modifier);
    if (attached == m_stat_modifiers.end()) return false;
    m_stat_modifiers.erase(attached);
    return true;
}

float StatValue::Compute() const {
    float value = m_base_value;
    float factor = 0;
    for (auto modifier = m_stat_modifiers.begin(), end = m_stat_modifiers.end(); modifier != end; ++modifier) {
        switch (modifier->m_stat_mod_type) {
            case StatModType::Flat: value += modifier->m_value; break;
            case StatModType::PercentMult: value *= modifier->m_value; break;
            case StatModType::PercentAdd:
                factor += modifier->m_value;
                // The sum is applied at the last of a run of neighbours, then reset for the next
                // run. Base 10 with a flat 5 and then PercentAdd 0.5 and 0.7 gives 15 * 1.2 = 18.
                if (modifier + 1 == end || modifier[1].m_stat_mod_type != StatModType::PercentAdd) {
                    value *= std::exchange(factor, 0.0f);
                }
                break;
        }
    }
    return std::min(std::max(value, m_min_value), m_max_value);
}

// The order changes the result: from base 10, adding 5 and then doubling gives 30, but doubling
// first gives 25.
void StatValue::SortModifiers() { std::ranges::sort(m_stat_modifiers, {}, &StatModifier::m_order); }

void StatValue::AfterModifiersChanged() {
    m_is_dirty = true;
    // Lowers the current value but does not raise it: when the final value drops from 150 to 100,
    // a current 120 becomes 100, while 80 stays.
    m_curr_value = std::min(Value(), m_curr_value);
    if (m_curr_value <= m_min_value) m_curr_value = 0;
    CurrValueChange.Raise(m_curr_value);
}

void Read(const Source& source, StatValue& stat) {
    // Loading bypasses the setters, so the cache is marked stale here and ValueChange waits for
    // the next Value().
    stat.m_is_dirty = true;
    if (source.m_node.Is(Node::Kind::Scalar)) {
        Read(source, stat.m_base_value);
        stat.m_curr_value = stat.m_base_value;
        return;
    }
    Fields fields(source);
    fields("m_type", stat.m_type);
    fields("m_base_value", stat.m_base_value);
    fields("m_curr_value", stat.m_curr_value);
    fields("m_min_value", stat.m_min_value);
    fields("m_max_value", stat.m_max_value);
    fields("m_stat_modifiers", stat.m_stat_modifiers);
    fields.RefuseOthers();
    // Stored modifiers may come in any order, while Compute needs them sorted.
    stat.SortModifiers();
}

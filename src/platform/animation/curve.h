#pragma once

#include <vector>

#include "platform/math.h"

enum class Ease { Smooth, Linear };

/// One property's keys through a clip, in the order of their times.
template <class T>
struct Curve {
    struct Key {
        float m_time;
        T m_value;
    };

    explicit operator bool() const { return !m_keys.empty(); }

    /// Between the keys around that time; before the first and after the last, their own values.
    T At(float time, Ease ease) const {
        const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::m_time);
        if (next == m_keys.begin()) return next->m_value;
        const Key& last = *std::prev(next);
        if (next == m_keys.end()) return last.m_value;
        const float t = (time - last.m_time) / (next->m_time - last.m_time);
        return Lerp(last.m_value, next->m_value, ease == Ease::Smooth ? t * t * (3 - 2 * t) : t);
    }

    /// For what can't be blended: the last key that has come, or `before` the first.
    T HeldAt(float time, T before) const {
        const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::m_time);
        return next == m_keys.begin() ? before : std::prev(next)->m_value;
    }

    std::vector<Key> m_keys;
};

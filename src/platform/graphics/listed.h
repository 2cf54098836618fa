#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"

/// A component that is on the list of its kind while it is live. Whoever overrides `OnEnable` or `OnDisable` calls
/// these too.
template <class T>
class Listed : public Component {
public:
    /// In no particular order.
    static const std::vector<T*>& All() { return s_all; }

    /// Greater for one that was enabled later.
    std::uint32_t Arrival() const { return m_arrival; }

    ~Listed() override { Leave(); }

protected:
    void OnEnable() override {
        m_arrival = ++s_arrivals;
        m_place = static_cast<int>(s_all.size());
        s_all.push_back(static_cast<T*>(this));
    }

    void OnDisable() override { Leave(); }

private:
    static constexpr int kNowhere = -1;

    void Leave() {
        if (m_place == kNowhere) return;
        s_all[m_place] = s_all.back();
        static_cast<Listed*>(s_all.back())->m_place = m_place;
        s_all.pop_back();
        m_place = kNowhere;
    }

    static inline std::vector<T*> s_all;
    static inline std::uint32_t s_arrivals = 0;

    int m_place = kNowhere;
    std::uint32_t m_arrival = 0;
};

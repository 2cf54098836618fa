#pragma once

#include <deque>
#include <vector>

#include "platform/scene/bus.h"

/// What a fixture hears on the bus, for as long as the fixture lives.
class BusListeners {
protected:
    /// Counts an event from now on.
    template <class... Args>
    const int& Count(const BusEvent<Args...>& event) {
        int& count = m_counts.emplace_back();
        m_subscriptions.push_back(event.Listen([&count](Args...) { ++count; }));
        return count;
    }

    std::vector<Subscription> m_subscriptions;

private:
    // A deque, so that a count stays where it is while others are added.
    std::deque<int> m_counts;
};

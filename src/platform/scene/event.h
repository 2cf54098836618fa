/*
 * Keeps listeners in a shared list and calls them in order, tolerating changes to that list during
 * the calls. One clock numbers arrivals and raises, and a removal is stamped with its present
 * value, so comparing stamps tells who was listening when a raise began. Removed entries stay in
 * place until no raise is running, which keeps the indexes valid.
 */
#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "platform/scene/subscription.h"

/// A call without a result, and with zero to three arguments: `Callback<>`, `Callback<int>`.
template <class... Args>
using Callback = std::function<void(Args...)>;

/// Calls, in order, the listeners that it had when it was raised, whoever comes or goes meanwhile.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Subscription Listen(Callback<Args...> listener) {
        if (!m_list) m_list = std::make_shared<List>();
        m_list->m_entries.push_back({++m_list->m_clock, kNever, std::move(listener)});
        ++m_list->m_listening;
        return {m_list, m_list->m_clock};
    }

    void Raise(Args... args) const {
        if (!HasListeners()) return;
        const std::shared_ptr<List> list = m_list;  // a listener may end the event's owner
        const std::uint64_t raised_at = ++list->m_clock;
        ++list->m_raising;
        // The count is fixed here, so a listener added during the calls waits for a later raise.
        for (std::size_t i = 0, count = list->m_entries.size(); i < count; ++i) {
            // With listeners 1 and 2, a raise is stamped 3. If the first removes the second, that
            // is stamped 3 too, so this raise still calls it, while a nested raise, stamped 4,
            // skips it.
            if (list->m_entries[i].m_removed_at < raised_at) continue;
            const Callback<Args...> listener = list->m_entries[i].m_listener;  // the entries may move meanwhile
            listener(args...);
        }
        --list->m_raising;
        list->Sweep();
    }

    bool HasListeners() const { return m_list && m_list->m_listening > 0; }

private:
    static constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

    struct Entry {
        std::uint64_t m_id;
        std::uint64_t m_removed_at;
        Callback<Args...> m_listener;
    };

    struct List final : ListenerList {
        void Remove(std::uint64_t id) override {
            for (Entry& entry : m_entries) {
                if (entry.m_id == id) entry.m_removed_at = m_clock;
            }
            --m_listening;
            Sweep();
        }

        void Sweep() {
            if (m_raising > 0 || m_listening == m_entries.size()) return;
            std::erase_if(m_entries, [](const Entry& entry) { return entry.m_removed_at != kNever; });
        }

        std::vector<Entry> m_entries;
        std::size_t m_listening = 0;
        std::uint64_t m_clock = 0;
        int m_raising = 0;
    };

    std::shared_ptr<List> m_list;
};

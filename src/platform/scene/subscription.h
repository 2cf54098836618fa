#pragma once

#include <cstdint>
#include <memory>
#include <utility>

/// What a subscription needs to know of an event.
class ListenerList {
public:
    virtual ~ListenerList() = default;
    virtual void Remove(std::uint64_t id) = 0;
};

/// Keeps one listener on one event. Either may go first.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<ListenerList> list, std::uint64_t id) : m_list(std::move(list)), m_id(id) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    void Reset();

private:
    std::weak_ptr<ListenerList> m_list;
    std::uint64_t m_id = 0;
};

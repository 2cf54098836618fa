#pragma once

#include <cassert>
#include <concepts>
#include <cstdint>
#include <vector>

/// Something that handles can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

private:
    template <class T>
    friend class Handle;

    /// For each slot, how many of its tenants have gone.
    static std::vector<std::uint32_t> s_generations;
    static std::vector<std::uint32_t> s_free_slots;

    std::uint32_t m_slot;
};

/// A pointer to an object or a component that reads as null once its target is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Handle(U* target) : m_target(target) {
        if (!target) return;
        m_slot = static_cast<const Tracked*>(target)->m_slot;
        m_generation = Tracked::s_generations[m_slot];
    }

    template <std::derived_from<T> U>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return m_target && Tracked::s_generations[m_slot] == m_generation ? m_target : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        assert(Get());
        return m_target;
    }

private:
    T* m_target = nullptr;
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

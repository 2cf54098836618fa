#pragma once

#include <vector>

/// The answer to a query. Its memory is borrowed and handed back, so queries allocate nothing and may nest.
template <class T>
class Found : public std::vector<T> {
public:
    Found() {
        if (s_spares.empty()) return;
        this->swap(s_spares.back());
        s_spares.pop_back();
    }

    Found(Found&&) noexcept = default;

    ~Found() {
        this->clear();
        if (this->capacity() > 0) s_spares.emplace_back().swap(*this);
    }

private:
    static inline std::vector<std::vector<T>> s_spares;
};

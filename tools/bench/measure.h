#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <vector>

/// The time that this thread has spent on the processor, which waiting for others on a busy machine does not add to.
inline double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// Times of one kind of work, in milliseconds.
class Samples {
public:
    void Add(double milliseconds) { m_times.push_back(milliseconds); }
    void Add(const Samples& more) { m_times.insert(m_times.end(), more.m_times.begin(), more.m_times.end()); }
    double Last() const { return m_times.back(); }
    double Median() { return Quantile(0.5); }
    double Quantile(double fraction) {
        if (m_times.empty()) return 0;
        const auto at =
            m_times.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(m_times.size() - 1));
        std::nth_element(m_times.begin(), at, m_times.end());
        return *at;
    }
    double Largest() const { return m_times.empty() ? 0 : *std::max_element(m_times.begin(), m_times.end()); }

private:
    std::vector<double> m_times;
};

/// Heap allocations through operator new, counted only on this thread and only while counting is on.
namespace allocations {
void Count(bool on);
std::uint64_t Made();
}  // namespace allocations

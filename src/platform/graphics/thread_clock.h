#pragma once

#include <ctime>

/// The time that this thread has spent on the processor, in milliseconds: what the renderer's figures are made of.
inline double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

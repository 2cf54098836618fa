/*
 * Runs coroutines that sleep until a time or until another routine ends. Each await_transform just
 * notes in the promise what to wait for, then suspends. Advance reads those notes later, and
 * resumes the frame when its wait is over.
 */
#include "platform/scene/routine.h"

#include <memory_resource>

#include "platform/scene/time.h"

namespace {

/// Keeps rounding from turning a wait of exactly so many frames into one more.
constexpr double kTolerance = 1e-5;

std::pmr::memory_resource& FrameMemory() {
#ifdef __SANITIZE_ADDRESS__
    return *std::pmr::new_delete_resource();  // recycling would hide a use after the end
#else
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
#endif
}

}  // namespace

// NOLINTNEXTLINE(misc-new-delete-overloads): the sized delete beside it frees the frame.
void* Routine::promise_type::operator new(std::size_t size) { return FrameMemory().allocate(size); }
void Routine::promise_type::operator delete(void* frame, std::size_t size) { FrameMemory().deallocate(frame, size); }

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    m_wakes_at = Time::Now() + wait.m_length;
    m_in_real_time = false;
    m_slept_in_frame = Time::FrameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
    m_wakes_at = Time::RealNow() + wait.m_length;
    m_in_real_time = true;
    m_slept_in_frame = Time::FrameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    // Takes the inner frame over, so the Routine it came from no longer destroys it.
    m_inner = std::exchange(inner.m_frame, {});
    return {};
}

bool Routine::promise_type::IsDue() const {
    const double now = m_in_real_time ? Time::RealNow() : Time::Now();
    // The frame test keeps a wait of 0 from ending in the frame where it began. A new promise has
    // slept in no real frame and wakes at 0, so its first Advance runs at once.
    return m_slept_in_frame != Time::FrameCount() && now + kTolerance >= m_wakes_at;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    Destroy(std::exchange(m_frame, std::exchange(other.m_frame, {})));
    return *this;
}

Routine::~Routine() { Destroy(m_frame); }

bool Routine::Advance(Frame frame, const bool& stopped) {
    promise_type& promise = frame.promise();
    // Read again after each resume, since the routine may have been stopped by its own code.
    while (!stopped && !frame.done()) {
        if (promise.m_inner) {
            if (Advance(promise.m_inner, stopped)) return true;
            Destroy(std::exchange(promise.m_inner, {}));
        } else if (promise.IsDue()) {
            frame.resume();
        } else {
            return true;
        }
    }
    return false;
}

void Routine::Destroy(Frame frame) {
    if (!frame) return;
    // The inner frame goes first: its handle lives in the promise, which the next call frees.
    Destroy(frame.promise().m_inner);
    frame.destroy();
}

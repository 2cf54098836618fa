#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

// What a routine can `co_await`, besides another routine. Every wait lasts until the next frame at least.

/// A wait in game time.
struct Seconds {
    float m_length;
};

/// A wait in real time.
struct RealSeconds {
    float m_length;
};

struct NextFrame {};

/// Names a running routine, so that it can be stopped. The default names none.
enum class RoutineId : std::uint64_t {};

/// A timed routine: a coroutine that a component starts with `Run`, or that another routine awaits.
///
/// Take its parameters by value, and never make a capturing lambda one. g++ 12 frees temporaries inside a
/// `co_await` expression twice, so hand an awaited routine only plain values and named locals.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    class promise_type {
    public:
        /// Frames are recycled, since routines start with every shot. A frame is freed by the sized delete below,
        /// which is the one that a coroutine prefers.
        static void* operator new(std::size_t size);  // NOLINT(misc-new-delete-overloads)
        static void operator delete(void* frame, std::size_t size);

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(RealSeconds wait);
        std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }
        std::suspend_always await_transform(Routine&& inner);

    private:
        friend class Routine;

        bool IsDue() const;

        /// The routine that this one awaits, and owns until it has ended.
        Frame m_inner;
        double m_wakes_at = 0;
        bool m_in_real_time = false;
        std::uint64_t m_slept_in_frame = ~std::uint64_t{0};
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs on up to the next wait if the present one is over, but not past `stopped` turning true.
    /// Returns whether there is more to do.
    bool Advance(const bool& stopped) { return Advance(m_frame, stopped); }

private:
    explicit Routine(Frame frame) : m_frame(frame) {}

    static bool Advance(Frame frame, const bool& stopped);
    static void Destroy(Frame frame);

    Frame m_frame;
};

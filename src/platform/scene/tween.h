#pragma once

#include "platform/math.h"
#include "platform/scene/time.h"

/// Counts the frames of a blend over time, inside a routine:
///
///     for (Tween fade(0.5f); fade.Advance(); co_await NextFrame{}) SetAlpha(fade.Between(1.0f, 0.0f));
///
/// The first step is taken at once, the last lands exactly on the end, and the loop is left a frame after that.
class Tween {
public:
    enum class Clock { Game, Real };

    explicit Tween(float seconds, Clock clock = Clock::Game) : m_length(seconds), m_clock(clock) {}

    bool Advance() {
        if (m_elapsed >= m_length) return false;
        m_elapsed += m_clock == Clock::Game ? Time::Delta() : Time::RealDelta();
        return true;
    }

    float Fraction() const { return Clamp01(m_elapsed / m_length); }

    template <class T>
    T Between(T from, T to) const {
        return Lerp(from, to, Fraction());
    }

private:
    float m_length;
    float m_elapsed = 0;
    Clock m_clock;
};

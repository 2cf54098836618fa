#pragma once

#include <cstdint>

#include "platform/sole.h"

/// Game time, which the time scale slows or stops, and real time, which runs on.
class Time : public Sole<Time> {
public:
    /// The seconds of game time in one physics step.
    static constexpr float kStep = 0.02f;

    /// The seconds that this frame takes.
    static float Delta() { return Get().m_delta; }
    static float RealDelta() { return Get().m_real_delta; }

    /// The seconds since the engine started.
    static double Now() { return Get().m_now; }
    static double RealNow() { return Get().m_real_now; }

    static float Scale() { return Get().m_scale; }
    static void SetScale(float scale) { Get().m_scale = scale; }

    /// Stops game time without touching the scale, for something that covers the whole game.
    static void Hold(bool held) { Get().m_held = held; }

    static std::uint64_t FrameCount() { return Get().m_frames; }
    static std::uint64_t StepCount() { return Get().m_steps; }

    /// How far game time has come from the last physics step towards the next, 0 to 1.
    static float StepFraction();

    void BeginFrame(double real_seconds);
    /// Whether another physics step is due in this frame; if so, it counts as taken.
    bool TakeStep();

private:
    float m_scale = 1;
    bool m_held = false;
    float m_delta = 0;
    float m_real_delta = 0;
    double m_now = 0;
    double m_real_now = 0;
    double m_unstepped = 0;
    std::uint64_t m_frames = 0;
    std::uint64_t m_steps = 0;
};

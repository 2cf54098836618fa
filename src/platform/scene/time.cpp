#include "platform/scene/time.h"

#include "platform/math.h"

namespace {

/// After a longer stall the game falls behind, rather than lose the next frames to catching up.
constexpr double kLongestFrame = 0.1;

}  // namespace

float Time::StepFraction() { return Clamp01(static_cast<float>(Get().m_unstepped / kStep)); }

void Time::BeginFrame(double real_seconds) {
    const double capped = std::clamp(real_seconds, 0.0, kLongestFrame);
    const double seconds = m_held ? 0 : capped * m_scale;
    m_real_delta = static_cast<float>(capped);
    m_delta = static_cast<float>(seconds);
    m_real_now += real_seconds;
    m_now += seconds;
    m_unstepped += seconds;
    ++m_frames;
}

bool Time::TakeStep() {
    if (m_unstepped < kStep) return false;
    m_unstepped -= kStep;
    ++m_steps;
    return true;
}

#include "net/net_pose.h"

#include "platform/animation/animator.h"
#include "platform/resources/fields.h"
#include "platform/scene/time.h"

namespace {

/// A part's angle crosses the wire in tenths of a degree.
constexpr std::int32_t kAngleSteps = 3600;
/// A follower closes this share of the gap to what it heard in a second, and so shows a turn a little late.
constexpr float kFollowRate = 12;
constexpr std::int32_t kNoState = -1;

std::int32_t Quantised(float degrees) { return AngleInSteps(degrees, kAngleSteps); }

std::int32_t StateOf(const Animator& animator) {
    const std::optional<std::size_t> state = animator.StatePlace();
    return state ? static_cast<std::int32_t>(*state) : kNoState;
}

}  // namespace

void NetPose::Describe(Fields& fields) {
    fields("m_turned", m_turned);
    fields("m_animators", m_animators);
    fields("m_send_rate", m_send_rate);
}

void NetPose::OnLoaded() {
    // Each starts as its template has it, so that a part does not swing round on a device that hears of it early.
    for (const Handle<Object>& part : m_turned) {
        m_angles.push_back(std::make_unique<SyncVar<std::int32_t>>(this, part ? Quantised(part->LocalAngle()) : 0));
    }
    for (std::size_t i = 0; i < m_animators.size(); ++i) {
        m_states.push_back(std::make_unique<SyncVar<std::int32_t>>(
            this, kNoState, [this, i](std::int32_t, std::int32_t state) { PlayHeard(i, state); }));
    }
}

void NetPose::OnFrame() {
    if (IsServer()) {
        Send();
    } else if (IsClient()) {
        Follow();
    }
}

void NetPose::Send() {
    const double now = Time::RealNow();
    if (now < m_next_send) return;
    m_next_send = now + 1.0 / std::max(m_send_rate, 1.0f);
    for (std::size_t i = 0; i < m_turned.size(); ++i) {
        if (m_turned[i]) m_angles[i]->Set(Quantised(m_turned[i]->LocalAngle()));
    }
    for (std::size_t i = 0; i < m_animators.size(); ++i) {
        if (m_animators[i]) m_states[i]->Set(StateOf(*m_animators[i]));
    }
}

// On real time, so that a part still comes to rest where the host has it while the game is paused here.
void NetPose::Follow() const {
    const float share = std::min(Time::RealDelta() * kFollowRate, 1.0f);
    for (std::size_t i = 0; i < m_turned.size(); ++i) {
        Object* part = m_turned[i].Get();
        if (!part) continue;
        const float heard = AngleOfSteps(m_angles[i]->Get(), kAngleSteps);
        const float gap = TurnBetween(part->LocalAngle(), heard);
        part->SetLocalAngle(part->LocalAngle() + gap * share);
    }
}

void NetPose::PlayHeard(std::size_t animator, std::int32_t state) const {
    if (IsServer() || !m_animators[animator] || state < 0) return;
    m_animators[animator]->PlayPlace(static_cast<std::size_t>(state));
}

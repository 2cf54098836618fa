#include "platform/network/net_transform.h"

#include "platform/animation/animator.h"
#include "platform/network/net_identity.h"
#include "platform/resources/fields.h"
#include "platform/scene/time.h"

namespace {

/// A gun's angle crosses the wire in steps of a sixteen-bit turn.
constexpr std::int32_t kAngleSteps = 65536;
/// The same sample goes out this many times more once nothing changes, as one copy may be lost.
constexpr int kRepeats = 3;
/// Samples older than this behind the one shown are of no more use.
constexpr std::size_t kMostHeard = 32;

std::uint16_t QuantisedAngle(float degrees) { return static_cast<std::uint16_t>(AngleInSteps(degrees, kAngleSteps)); }

float AngleOf(std::uint16_t steps) { return AngleOfSteps(steps, kAngleSteps); }

Vec2 PositionOf(glm::ivec2 steps) { return Vec2(steps) * NetTransform::kPositionStep; }

}  // namespace

void NetTransform::Sample::Write(PacketWriter& out) const {
    out.I32(m_position.x);
    out.I32(m_position.y);
    out.Bool(m_faces_left);
    out.U16(m_gun_angle);
    out.U16(m_state);
}

void NetTransform::Sample::Read(PacketReader& in) {
    m_position.x = in.I32();
    m_position.y = in.I32();
    m_faces_left = in.Bool();
    m_gun_angle = in.U16();
    m_state = in.U16();
}

void NetTransform::Describe(Fields& fields) {
    fields("m_owner_moves", m_owner_moves);
    fields("m_gun", m_gun);
    fields("m_animator", m_animator);
    fields("m_send_rate", m_send_rate);
    fields("m_delay", m_delay);
}

bool NetTransform::IsFollower() const {
    const NetIdentity* identity = Identity();
    if (!identity || identity->NetId() == 0) return false;
    if (m_owner_moves) return !identity->IsOwned();
    return !identity->IsServer();
}

NetTransform::Sample NetTransform::Take() const {
    Sample sample;
    const Vec2 position = Owner().Position() / kPositionStep;
    sample.m_position = {std::lround(position.x), std::lround(position.y)};
    sample.m_faces_left = Owner().LocalScale().x < 0;
    if (m_gun) sample.m_gun_angle = QuantisedAngle(m_gun->LocalAngle());
    if (const std::optional<std::size_t> state = m_animator ? m_animator->StatePlace() : std::nullopt) {
        sample.m_state = static_cast<std::uint16_t>(*state);
    }
    return sample;
}

void NetTransform::Place(const Sample& sample) {
    m_heard.clear();
    m_last_heard = sample;
    m_heard_still = true;
    Show(sample, sample, 0);
}

// After a silence that follows its standing still, heard as the same sample twice, the thing stood there until a moment
// before this sample: it glides from there, rather than from where it was last heard, which would make it leap. A
// silence while it moved is a sample or two lost on the way, and it glides on through the gap.
void NetTransform::Hear(const Sample& sample, double now) {
    const double interval = 1.0 / std::max(m_send_rate, 1.0f);
    if (!m_heard.empty() && m_heard_still && now - m_heard.back().m_time > 2 * interval) {
        m_heard.push_back({m_heard.back().m_sample, now - interval});
    }
    m_heard_still = m_last_heard == sample;
    m_last_heard = sample;
    m_heard.push_back({sample, now});
    if (m_heard.size() > kMostHeard) m_heard.pop_front();
}

std::optional<NetTransform::Sample> NetTransform::Due(double now) {
    if (now < m_next_send) return std::nullopt;
    const Sample sample = Take();
    if (sample != m_last_sent) {
        m_repeats_left = kRepeats;
    } else if (m_repeats_left == 0) {
        return std::nullopt;
    } else {
        --m_repeats_left;
    }
    m_last_sent = sample;
    m_next_send = now + 1.0 / std::max(m_send_rate, 1.0f);
    return sample;
}

// Shows the moment `m_delay` ago, between the two samples heard around it; past the last one it waits there.
void NetTransform::OnFrame() {
    if (m_heard.empty() || !IsFollower()) return;
    const double shown = Time::RealNow() - m_delay;
    while (m_heard.size() > 1 && m_heard[1].m_time <= shown) m_heard.pop_front();
    const Heard& from = m_heard.front();
    if (m_heard.size() == 1 || shown <= from.m_time) return Show(from.m_sample, from.m_sample, 0);
    const Heard& to = m_heard[1];
    Show(from.m_sample, to.m_sample, static_cast<float>((shown - from.m_time) / (to.m_time - from.m_time)));
}

void NetTransform::Show(const Sample& from, const Sample& to, float blend) {
    Owner().SetPosition(glm::mix(PositionOf(from.m_position), PositionOf(to.m_position), blend));
    const Vec2 scale = Owner().LocalScale();
    Owner().SetLocalScale({std::abs(scale.x) * (to.m_faces_left ? -1.0f : 1.0f), scale.y});
    if (m_gun) {
        const float turn = TurnBetween(AngleOf(from.m_gun_angle), AngleOf(to.m_gun_angle));
        m_gun->SetLocalAngle(AngleOf(from.m_gun_angle) + turn * blend);
    }
    if (m_animator && to.m_state != kNoState) m_animator->PlayPlace(to.m_state);
}

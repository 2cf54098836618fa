#include "platform/navigation/nav_agent.h"

#include <utility>

#include "platform/navigation/navigation.h"
#include "platform/navigation/route.h"
#include "platform/physics/body.h"
#include "platform/resources/fields.h"
#include "platform/scene/time.h"

namespace {

/// It slows down over the last so many seconds of its way.
constexpr float kArrivalTime = 0.1f;
constexpr float kArrivalDistance = 0.01f;
/// Feet on the floor damp a push at least this much, whatever the body says.
constexpr float kLeastGrip = 8;

/// How much of the way to the true velocity the shown one goes in a step.
constexpr float kSmoothing = 0.25f;
// As parts of its speed: less than the first is standing, and less sideways than the second is no turn.
constexpr float kShuffle = 0.15f;
constexpr float kTurn = 0.25f;
/// Stands in for 0, which has no side.
constexpr float kLeastSideways = 1e-3f;

}  // namespace

NavAgent::NavAgent() : m_radius(Navigation::kUsualRadius), m_route(std::make_unique<Route>()) {}

NavAgent::~NavAgent() = default;

void NavAgent::Describe(Fields& fields) {
    fields("radius", m_radius);
    fields("speed", m_speed);
    fields("acceleration", m_acceleration);
    fields("avoidance", m_avoidance);
    if (m_radius <= 0 || m_acceleration <= 0) fields.Fail("the radius and the acceleration must be above 0");
}

void NavAgent::OnEnable() {
    m_body = Owner().Get<Body>();
    Navigation::Get().Add(*this);
}

void NavAgent::OnDisable() {
    Navigation::Get().Remove(*this);
    m_route->Forget();
    m_destination.reset();
    m_stopped = false;
    m_walk = m_smoothed_walk = m_shown_velocity = {};
}

bool NavAgent::IsShelved() const { return !Owner().IsActive() && Owner().Life() > 0; }

void NavAgent::SetDestination(Vec2 destination) {
    if (!IsShelved() && IsFinite(destination)) m_destination = destination;
}

void NavAgent::Stop() { m_stopped = !IsShelved(); }

NavMesh* NavAgent::LocateOnMesh() const {
    NavMesh* mesh = Navigation::Get().MeshFor(m_radius);
    if (mesh) m_route->Locate(*mesh, Owner().Position());
    return mesh;
}

bool NavAgent::IsPathPartial() const {
    NavMesh* mesh = m_destination ? LocateOnMesh() : nullptr;
    return mesh && m_route->IsPartial(*mesh, *m_destination);
}

Walker NavAgent::Intend(bool is_my_turn) {
    const Vec2 velocity = m_body ? m_body->Velocity() : m_walk;
    return {Owner().Position(), m_avoidance ? m_radius : 0, velocity, Wish(is_my_turn)};
}

Vec2 NavAgent::Wish(bool is_my_turn) {
    if (!m_destination || m_stopped || m_speed <= 0) return {};
    NavMesh* mesh = LocateOnMesh();
    const Route::Leg leg =
        mesh ? m_route->NextLeg(*mesh, *m_destination, is_my_turn) : Route::Leg{*m_destination - Owner().Position()};
    if (!leg.m_is_last) return Normalized(leg.m_offset) * m_speed;

    const float distance = Length(leg.m_offset);
    if (distance < kArrivalDistance) return {};
    const float can_still_brake = std::sqrt(m_acceleration * distance);
    return Normalized(leg.m_offset) * std::min({m_speed, distance / kArrivalTime, can_still_brake});
}

void NavAgent::Walk(Vec2 velocity) {
    const Vec2 before = std::exchange(m_walk, MoveTowards(m_walk, velocity, m_acceleration * Time::kStep));
    if (m_body && m_body->IsLive() && !m_body->IsKinematic()) {
        Drive(*m_body, m_walk - before);
    } else if (m_walk != Vec2{}) {
        Glide();
    }
    ShowVelocity();
}

// The body's velocity is the walk plus whatever pushed it, and only the push is left to die away.
void NavAgent::Drive(Body& body, Vec2 change) const {
    body.SetVelocity(body.Velocity() + change);
    const Vec2 push = body.Velocity() - m_walk;
    body.ApplyForce(body.Mass() * (m_walk * body.Damping() - push * std::max(kLeastGrip - body.Damping(), 0.0f)));
}

void NavAgent::Glide() {
    Vec2 position = Owner().Position() + m_walk * Time::kStep;
    if (NavMesh* mesh = Navigation::Get().MeshFor(m_radius)) {
        position = MoveTowards(position, m_route->Locate(*mesh, position), m_speed * Time::kStep);
    }
    Owner().MoveInStep(position);
}

void NavAgent::ShowVelocity() {
    m_smoothed_walk = Lerp(m_smoothed_walk, m_walk, kSmoothing);
    if (m_walk == Vec2{} || Length(m_smoothed_walk) < m_speed * kShuffle) {
        m_shown_velocity = {};
        return;
    }
    if (m_smoothed_walk.x * m_side < -m_speed * kTurn) m_side = -m_side;
    m_shown_velocity = {m_side * std::max(m_smoothed_walk.x * m_side, kLeastSideways), m_smoothed_walk.y};
}

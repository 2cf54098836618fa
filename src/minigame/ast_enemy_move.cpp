/*
 * Rewrites the body's velocity on every physics step from the shared clock, the course and a phase
 * drawn at each spawn. Without a body it does nothing.
 */
#include "minigame/ast_enemy_move.h"

#include "platform/physics/body.h"
#include "platform/resources/fields.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"

namespace {

constexpr float kLatestPhase = 1.01f;

}  // namespace

void AstEnemyMove::Describe(Fields& fields) {
    fields("m_type", m_type);
    fields("m_radius_fly", m_radius_fly);
    fields("m_speed", m_speed);
    fields("m_speed_fly", m_speed_fly);
    fields("m_direction", m_direction);
}

void AstEnemyMove::OnCreate() { m_rb2d = Owner().Get<Body>(); }

void AstEnemyMove::OnEnable() {
    // A pooled body may still hold the speed of its last flight.
    if (m_rb2d) m_rb2d->SetVelocity({});
    m_begin_start_time = Random::Real(0, kLatestPhase);
}

void AstEnemyMove::OnStep() {
    if (!m_rb2d) return;
    const auto t = static_cast<float>(Time::Now());
    const float p = m_begin_start_time;
    const float r = m_radius_fly;
    const float f = m_speed_fly;
    const float s = m_speed;
    const Vec2 d = m_direction;
    if (m_type == Type::TYPE_1) {
        m_rb2d->SetVelocity(d * s);
        // With radius 1 at height 3 the force swings between -3 and 3; at height 0 there is none.
        m_rb2d->ApplyForce({0, Owner().Position().y * r * std::cos((p + t) * f)});
    } else {
        // The phase shifts the sideways part alone, so it changes the loop's shape as well as its
        // timing.
        m_rb2d->SetVelocity({d.x * s + r * std::sin((p + t) * f), d.y * s + r * std::cos(t * f)});
    }
}

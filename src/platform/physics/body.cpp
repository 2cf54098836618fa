/*
 * Keeps a body's settings and motion, and enters it with the solver while it is enabled.
 */
#include "platform/physics/body.h"

#include "platform/physics/solver.h"
#include "platform/resources/fields.h"

void Body::Describe(Fields& fields) {
    fields("mass", m_mass);
    fields("damping", m_damping);
    fields("kinematic", m_kinematic);
    // `ApplyImpulse` divides by the mass.
    if (m_mass <= 0) fields.Fail("the mass must be above 0");
    if (m_damping < 0) fields.Fail("the damping must not be negative");
}

void Body::SetKinematic(bool kinematic) {
    m_kinematic = kinematic;
    // A body that isn't live just keeps the flag.
    if (IsLive()) Solver::Configure(*this);
}

void Body::SetVelocity(Vec2 velocity) {
    if (Owner().IsActive() && IsFinite(velocity)) m_velocity = velocity;
}

void Body::ApplyImpulse(Vec2 impulse) {
    // An impulse of 6 on a mass of 2 adds 3; `SetVelocity` turns away inactive owners and results
    // that aren't finite.
    if (!m_kinematic) SetVelocity(m_velocity + impulse / m_mass);
}

void Body::ApplyForce(Vec2 force) {
    if (!m_kinematic && Owner().IsActive() && IsFinite(force)) m_force += force;
}

void Body::OnEnable() { Solver::Get().Add(*this); }

void Body::OnDisable() {
    Solver::Get().Remove(*this);
    // Enabled again, it starts at rest, with no force left over.
    m_velocity = m_force = m_travel = {};
}

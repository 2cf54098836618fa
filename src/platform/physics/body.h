#pragma once

#include "platform/scene/component.h"

class b2Body;

/// Lets physics move its object, though never turn it. The colliders on the object and below it are its shape.
class Body final : public Component {
public:
    void Describe(Fields& fields) override;

    float Mass() const { return m_mass; }
    /// A push of v units a second carries it v / damping units.
    float Damping() const { return m_damping; }

    /// A kinematic body follows its velocity and code alone: it pushes others, and nothing pushes or stops it.
    bool IsKinematic() const { return m_kinematic; }
    void SetKinematic(bool kinematic);

    // On an inactive object these change nothing, so that a pooled one comes back at rest.
    Vec2 Velocity() const { return m_velocity; }
    void SetVelocity(Vec2 velocity);
    void ApplyImpulse(Vec2 impulse);
    /// Pushes for the length of the next step.
    void ApplyForce(Vec2 force);

    /// How far physics moved it in the last step.
    Vec2 Travel() const { return m_travel; }

private:
    friend class Solver;

    void OnEnable() override;
    void OnDisable() override;

    float m_mass = 1;
    float m_damping = 0;
    bool m_kinematic = false;

    Vec2 m_velocity{};
    Vec2 m_force{};
    Vec2 m_travel{};
    b2Body* m_simulated = nullptr;
};

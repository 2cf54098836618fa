#pragma once

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "platform/physics/contact.h"
#include "platform/physics/layer_matrix.h"

/// Moves the bodies and keeps solid colliders apart. Box2D's bodies never turn: a collider's angle is in its shape.
class Solver : public Sole<Solver>, private b2ContactFilter, private b2ContactListener {
public:
    explicit Solver(const LayerMatrix& matrix);

    void Add(Body& body);
    void Remove(Body& body);
    /// Hands Box2D the body's kind and mass.
    static void Configure(Body& body);

    /// Has a solid collider's shape made or brought up to date before the next step.
    void Refit(Collider& collider);
    void Remove(Collider& collider);

    void Step();
    /// Tells of the collisions that began in the last step.
    void Deliver();

private:
    struct Bump {
        Contact m_contact;
        Vec2 m_relative_velocity;
    };

    bool ShouldCollide(b2Fixture* one, b2Fixture* other) override;
    void BeginContact(b2Contact* contact) override;

    void Fit(Collider& collider);

    const LayerMatrix& m_matrix;
    b2World m_world{b2Vec2_zero};
    std::vector<Body*> m_bodies;
    std::vector<Handle<Collider>> m_unfitted;
    std::vector<Bump> m_bumps;
};

/*
 * Runs the Box2D world behind the bodies and solid colliders. A step copies positions, velocities
 * and forces in, fits the queued colliders, lets Box2D advance, and copies the outcome back to the
 * bodies and their objects. Fixtures are made only in Step, from the queue that Refit fills. Box2D
 * calls ShouldCollide and BeginContact while it steps and its world is locked, so contacts are
 * just noted there, and Deliver tells the components afterwards.
 */
#include "platform/physics/solver.h"

#include <box2d/box2d.h>

#include "platform/physics/body.h"
#include "platform/physics/box2d.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace {

constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 3;
/// Box2D asserts on shapes that have shrunk to nothing.
constexpr float kLeastSize = 0.01f;
/// Less than this is rounding, and no move by code.
constexpr float kLeastMove = 1e-4f;

// Box2D keeps a fixture's user data as a number, which holds the collider's address.
Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

b2PolygonShape PolygonOf(const Shape& box) {
    const Vec2 half_size = glm::max(box.m_half_size, kLeastSize);
    b2PolygonShape polygon;
    polygon.SetAsBox(half_size.x, half_size.y, ToBox2d(box.m_centre), ToRadians(AngleOf(box.m_axis)));
    return polygon;
}

b2CircleShape CircleOf(const Shape& shape) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(shape.m_centre);
    circle.m_radius = std::max(shape.m_radius, kLeastSize);
    return circle;
}

/// In place, so that its contacts go on and do not begin again.
void Reshape(b2Fixture& fixture, const Shape& shape) {
    if (fixture.GetType() == b2Shape::e_polygon) {
        *static_cast<b2PolygonShape*>(fixture.GetShape()) = PolygonOf(shape);
    } else {
        auto& circle = *static_cast<b2CircleShape*>(fixture.GetShape());
        const b2CircleShape wanted = CircleOf(shape);
        // Every walking figure comes through here in every step.
        if (circle.m_radius == wanted.m_radius && b2Distance(circle.m_p, wanted.m_p) < kLeastMove) return;
        circle = wanted;
    }
    b2Body& body = *fixture.GetBody();
    // Box2D doesn't notice a shape that is changed in place. Setting the same position again makes
    // it refresh the fixture's bounds and look for new contacts.
    body.SetTransform(body.GetPosition(), 0);
}

}  // namespace

Solver::Solver(const LayerMatrix& matrix) : m_matrix(matrix) {
    m_world.SetAllowSleeping(false);
    m_world.SetContactFilter(this);
    m_world.SetContactListener(this);
}

void Solver::Add(Body& body) {
    b2BodyDef definition;
    definition.position = ToBox2d(body.Owner().Position());
    definition.linearDamping = body.m_damping;
    definition.fixedRotation = true;
    // The place that the body is about to get in m_bodies, by which Remove finds it without a
    // search.
    definition.userData.pointer = m_bodies.size();
    body.m_simulated = m_world.CreateBody(&definition);
    m_bodies.push_back(&body);
    Configure(body);
}

void Solver::Remove(Body& body) {
    for (b2Fixture* fixture = body.m_simulated->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // DestroyBody below takes the fixtures with it, so the colliders must let go of theirs
        // first. Those still live get a static carrier in the next step.
        ColliderOf(*fixture).m_fixture = nullptr;
        Refit(ColliderOf(*fixture));
    }
    const std::size_t place = body.m_simulated->GetUserData().pointer;
    // The last body fills the gap and must learn its new place: with four bodies, removing number
    // 1 moves number 3 there. Removing the last one just assigns it to itself.
    m_bodies.back()->m_simulated->GetUserData().pointer = place;
    m_bodies[place] = m_bodies.back();
    m_bodies.pop_back();
    m_world.DestroyBody(std::exchange(body.m_simulated, nullptr));
}

void Solver::Configure(Body& body) {
    // The type goes first: changing it makes Box2D work the mass out from the fixtures, and a body
    // that isn't dynamic ignores SetMassData.
    body.m_simulated->SetType(body.m_kinematic ? b2_kinematicBody : b2_dynamicBody);
    const b2MassData mass{body.m_mass, b2Vec2_zero, 0};
    body.m_simulated->SetMassData(&mass);
}

void Solver::Refit(Collider& collider) {
    // Queued once, however often it changes before the next step.
    if (!std::exchange(collider.m_is_unfitted, true)) m_unfitted.emplace_back(&collider);
}

void Solver::Remove(Collider& collider) {
    b2Fixture* fixture = std::exchange(collider.m_fixture, nullptr);
    if (!fixture) return;
    b2Body* carrier = fixture->GetBody();
    // A static carrier was made in Fit for this collider alone, so it goes too, along with its
    // fixture.
    if (carrier->GetType() == b2_staticBody) return m_world.DestroyBody(carrier);
    carrier->DestroyFixture(fixture);
    // Box2D has just worked the mass out afresh, from densities that we don't use.
    Configure(*collider.m_body);
}

// Without a live body a collider rides on a static one of its own, at the world's origin.
void Solver::Fit(Collider& collider) {
    b2Body* carrier = collider.m_body ? collider.m_body->m_simulated : nullptr;
    // Fixtures are placed relative to their carrier: a collider at (11, 5) on a body at (10, 5)
    // gets (1, 0). A static carrier stands at the origin, so there the world shape serves as it
    // is.
    const Shape shape = collider.WorldShape().Moved(carrier ? -collider.m_body->Owner().Position() : Vec2{});
    // Moves a collider from its static carrier to a body that has since become live. The other way
    // round, the body's removal has already cleared the fixture.
    if (collider.m_fixture && carrier && collider.m_fixture->GetBody() != carrier) Remove(collider);
    if (collider.m_fixture) return Reshape(*collider.m_fixture, shape);

    if (!carrier) {
        const b2BodyDef immovable;
        carrier = m_world.CreateBody(&immovable);
    }
    const b2PolygonShape polygon = PolygonOf(shape);
    const b2CircleShape circle = CircleOf(shape);
    b2FixtureDef definition;
    // Goes by the collider's type and not by IsBox, which a box scaled to nothing would fail.
    // Box2D copies the shape, so the locals may go.
    definition.shape = dynamic_cast<BoxCollider*>(&collider) ? static_cast<const b2Shape*>(&polygon) : &circle;
    definition.friction = 0;
    definition.restitution = collider.m_bounce;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    collider.m_fixture = carrier->CreateFixture(&definition);
}

void Solver::Step() {
    for (Body* body : m_bodies) {
        b2Body& simulated = *body->m_simulated;
        const b2Vec2 position = ToBox2d(body->Owner().Position());
        if (b2Distance(position, simulated.GetPosition()) > kLeastMove) simulated.SetTransform(position, 0);
        simulated.SetLinearVelocity(ToBox2d(body->m_velocity));
        // Taken and zeroed at once, so a force acts in one step only.
        simulated.ApplyForceToCenter(ToBox2d(std::exchange(body->m_force, {})), true);
    }
    // Comes after the bodies are placed, since a fixture is entered where its carrier stands at
    // that moment.
    for (Collider* collider : m_unfitted) {
        if (!collider) continue;
        collider->m_is_unfitted = false;
        // A collider on a layer that blocks nothing is given no fixture, which spares Box2D the
        // work.
        if (collider->IsLive() && m_matrix.Blocking(collider->m_layer) != 0) Fit(*collider);
    }
    m_unfitted.clear();

    m_world.Step(Time::kStep, kVelocityIterations, kPositionIterations);

    for (Body* body : m_bodies) {
        const Vec2 position = FromBox2d(body->m_simulated->GetPosition());
        body->m_velocity = FromBox2d(body->m_simulated->GetLinearVelocity());
        // Measured before MoveInStep changes the position it starts from.
        body->m_travel = position - body->Owner().Position();
        body->Owner().MoveInStep(position);
    }
}

void Solver::Deliver() {
    // Box2D begins contacts only within its step, so the list doesn't grow while listeners run.
    for (const Bump& bump : m_bumps) bump.m_contact.TellCollision(bump.m_relative_velocity);
    m_bumps.clear();
}

bool Solver::ShouldCollide(b2Fixture* one, b2Fixture* other) {
    // One direction is enough, as the matrix holds both ways.
    return (m_matrix.Blocking(ColliderOf(*one).m_layer) & MaskOf(ColliderOf(*other).m_layer)) != 0;
}

void Solver::BeginContact(b2Contact* contact) {
    const auto velocity = [](b2Fixture* fixture) { return FromBox2d(fixture->GetBody()->GetLinearVelocity()); };
    b2Fixture* struck = contact->GetFixtureA();
    b2Fixture* striker = contact->GetFixtureB();
    // The faster one is the striker: a bullet at speed 9 strikes a wall at 0, whichever fixture
    // Box2D names first. At equal speeds its order stays.
    if (Length(velocity(struck)) > Length(velocity(striker))) std::swap(struck, striker);
    // Box2D begins a contact before it solves it, so these velocities don't yet show the bounce.
    m_bumps.push_back(
        {{Party(ColliderOf(*struck)), Party(ColliderOf(*striker))}, velocity(striker) - velocity(struck)});
}

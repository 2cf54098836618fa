/*
 * Turns a collider's offset and size into a shape in the world, and keeps the index, the triggers
 * and the solver told of it. Enabling registers it with them, a move only notifies them, and
 * disabling takes it out again. Solid colliders alone go to the solver for fitting.
 */
#include "platform/physics/collider.h"

#include "platform/physics/body.h"
#include "platform/physics/collider_index.h"
#include "platform/physics/solver.h"
#include "platform/physics/triggers.h"
#include "platform/resources/fields.h"

Collider::Collider(Vec2 offset) : m_offset(offset) {}

void Collider::Describe(Fields& fields) {
    fields("offset", m_offset);
    fields("trigger", m_trigger);
    fields("solids_only", m_solids_only);
    fields("bounce", m_bounce);
}

Body* Collider::AttachedBody() const { return m_body; }

Shape Collider::WorldShape() const {
    const Pose& pose = Owner().WorldPose();
    return ShapeAround(pose.ToWorld(m_offset), pose);
}

void Collider::OnEnable() {
    WatchMoves();
    // Looked up on enabling and kept until the next time.
    m_body = Owner().GetInParents<Body>();
    ColliderIndex::Get().Add(*this);
    if (m_body) Triggers::Get().AddMover(*this);
    if (!m_trigger) Solver::Get().Refit(*this);
}

void Collider::OnDisable() {
    ColliderIndex::Get().Remove(*this);
    Triggers::Get().RemoveMover(*this);
    Solver::Get().Remove(*this);
}

void Collider::OnMoved() {
    // SetSize comes through here too, perhaps while the collider is disabled and has no proxy to
    // move. OnEnable reads the shape afresh.
    if (!IsLive()) return;
    ColliderIndex::Get().NoteMoved(*this);
    Triggers::Get().AddMover(*this);
    if (!m_trigger) Solver::Get().Refit(*this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", m_size);
    if (m_size.x <= 0 || m_size.y <= 0) fields.Fail("the size must be above 0");
}

void BoxCollider::SetSize(Vec2 size) {
    m_size = size;
    OnMoved();
}

Shape BoxCollider::ShapeAround(Vec2 centre, const Pose& pose) const {
    // A mirrored object makes this size negative, and Shape::Box takes its absolute value.
    return Shape::Box(centre, m_size * pose.m_scale, pose.m_axis);
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", m_radius);
    if (m_radius <= 0) fields.Fail("the radius must be above 0");
}

Shape CircleCollider::ShapeAround(Vec2 centre, const Pose& pose) const {
    // Compared without sign because of mirroring: radius 0.5 at scale (-3, 2) gives 1.5.
    return Shape::Circle(centre, m_radius * std::max(std::abs(pose.m_scale.x), std::abs(pose.m_scale.y)));
}

#pragma once

#include <cstdint>

#include "platform/physics/shape.h"
#include "platform/scene/component.h"

class b2Fixture;
class Body;
struct Pose;

/// Gives its object a shape on the object's layer: a solid one that bodies bump into, or a trigger that only
/// notices them. It belongs to the nearest `Body` on or above the object, and works without one too.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsTrigger() const { return m_trigger; }
    /// Null when it has none.
    Body* AttachedBody() const;
    Shape WorldShape() const;

protected:
    explicit Collider(Vec2 offset = {});

    /// Call after a change of size.
    void OnMoved() override;

private:
    friend class ColliderIndex;
    friend class Solver;
    friend class Triggers;

    void OnEnable() override;
    void OnDisable() override;

    virtual Shape ShapeAround(Vec2 centre, const Pose& pose) const = 0;

    Vec2 m_offset;
    bool m_trigger = false;
    /// A trigger that overlooks other triggers: it feels a figure's feet, and not its whole picture.
    bool m_solids_only = false;
    float m_bounce = 0;

    Handle<Body> m_body;
    /// Counts up whenever any collider is enabled: it names one life of this one, and settles ties.
    std::uint32_t m_serial = 0;

    // What the index knows of it.
    Shape m_shape;
    int m_layer = 0;
    int m_proxy = 0;
    bool m_is_stale = false;

    /// Its place among the things that move, once it is one.
    std::optional<std::size_t> m_mover_place;
    b2Fixture* m_fixture = nullptr;
    bool m_is_unfitted = false;
};

/// A box that is scaled, mirrored and turned with its object.
class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const Rect& box) : Collider(box.Centre()), m_size(box.Size()) {}

    void Describe(Fields& fields) override;

    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size);

private:
    Shape ShapeAround(Vec2 centre, const Pose& pose) const override;

    Vec2 m_size{1, 1};
};

/// A circle that grows with the larger of its object's two scales.
class CircleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    Shape ShapeAround(Vec2 centre, const Pose& pose) const override;

    float m_radius = 0.5f;
};

/// Two solid colliders have begun to touch.
struct Collision {
    Collider& m_other;
    /// The other's velocity minus one's own, just before.
    Vec2 m_relative_velocity;
};

#pragma once

#include <memory>
#include <optional>

#include "platform/navigation/avoidance.h"
#include "platform/scene/component.h"

class Body;
class NavMesh;
class Route;

/// Walks its object to a destination, round walls and other agents; in a scene without a floor plan, straight there.
/// With a `Body` it walks by force, so it can be pushed aside and is stopped by what is solid.
///
/// It takes orders before it is enabled, and forgets them when it is disabled or its object goes back to the pool.
class NavAgent final : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    void Describe(Fields& fields) override;

    const std::optional<Vec2>& Destination() const { return m_destination; }
    /// Cheap enough for every frame. For a point off the mesh it walks to the nearest one on it.
    void SetDestination(Vec2 destination);
    /// The destination can't be reached as things stand now: it is shut off, or deep in a wall, or the agent has come
    /// as near to it as there is room. False without a destination.
    bool IsPathPartial() const;

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    /// A stopped agent keeps its destination.
    bool IsStopped() const { return m_stopped; }
    void Stop();
    void Resume() { m_stopped = false; }

    /// Of its own walking, without pushes. It is steady enough to turn a figure by: shuffling in a queue reads as
    /// standing, and x keeps its sign until the agent really goes the other way.
    Vec2 Velocity() const { return m_shown_velocity; }

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    bool IsShelved() const;
    /// With its route brought up to where the object is; null in a scene without a floor plan.
    NavMesh* LocateOnMesh() const;

    Walker Intend(bool is_my_turn);
    Vec2 Wish(bool is_my_turn);
    void Walk(Vec2 velocity);
    void Drive(Body& body, Vec2 change) const;
    void Glide();
    void ShowVelocity();

    float m_radius;
    float m_speed = 3.5f;
    float m_acceleration = 40;
    bool m_avoidance = true;

    std::optional<Vec2> m_destination;
    bool m_stopped = false;
    Handle<Body> m_body;
    std::unique_ptr<Route> m_route;
    Vec2 m_walk{};
    Vec2 m_smoothed_walk{};
    Vec2 m_shown_velocity{};
    /// The sign of the shown velocity's x.
    float m_side = 1;
};

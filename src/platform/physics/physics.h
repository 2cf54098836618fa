#pragma once

#include <memory>
#include <optional>

#include "platform/physics/collider.h"
#include "platform/physics/found.h"
#include "platform/scene/layers.h"

/// Where a cast first touches a collider.
struct Hit {
    Collider* m_collider;
    /// From the start of the cast; 0 for a collider that it starts in.
    float m_distance;
    /// The end of the ray, or the centre of the circle, by then.
    Vec2 m_point;
};

/// Moves the bodies, delivers their contacts, and answers what is where.
///
/// Queries find triggers too, and see every move made so far. Their colliders stay good until the end of the frame,
/// though what a loop over them does may switch later ones off.
class Physics {
public:
    Physics();
    ~Physics();

    // Every hit, the nearest first. The direction may have any length.
    static Found<Hit> CastRay(Vec2 from, Vec2 direction, float length, LayerMask layers);
    static Found<Hit> CastCircle(Vec2 from, float radius, Vec2 direction, float length, LayerMask layers);
    /// The first of `CastRay`'s hits that is not on a collider of `passed`'s own, found without the rest.
    static std::optional<Hit> FirstRayHitPast(const Object& passed, Vec2 from, Vec2 direction, float length,
                                              LayerMask layers);

    // In the order in which the colliders were enabled.
    static Found<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers = kAllLayers);
    static Found<Collider*> OverlapBox(Vec2 centre, Vec2 size, LayerMask layers = kAllLayers);

    /// Whether a solid collider is in the way of a ray, or of a circle, that goes from one point to the other.
    static bool IsBlocked(Vec2 from, Vec2 to, LayerMask layers, float radius = 0);

    /// The layers whose colliders a trigger on this one notices.
    static LayerMask LayersNoticedBy(int layer);

    void Step();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

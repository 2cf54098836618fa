#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <bit>

#include "platform/physics/box2d.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_matrix.h"

/// Finds the live colliders by place. Each layer has a tree of its own, so bullets never cost each other anything.
class ColliderIndex : public Sole<ColliderIndex> {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(Collider& collider);

    /// Calls `visit(collider, fraction)` for all on these layers that the shape touches on its way.
    template <class Visit>
    void Sweep(const Shape& shape, Vec2 travel, LayerMask layers, Visit visit) {
        ForEachNear(shape.Bounds(travel), layers, [&](Collider& collider) {
            if (const std::optional<float> fraction = shape.Sweep(travel, collider.m_shape)) visit(collider, *fraction);
        });
    }

    /// Calls `visit(collider)` for all on these layers that overlap the area, and for some that are only near it.
    template <class Visit>
    void ForEachNear(const Rect& area, LayerMask layers, Visit visit) {
        CatchUp();
        for (LayerMask left = layers; left != 0; left &= left - 1) {
            const b2DynamicTree& tree = m_trees[std::countr_zero(left)];
            Visitor<Visit> visitor{tree, visit};
            tree.Query(&visitor, BoxOf(area));
        }
    }

    /// Reads the shapes of the colliders that have moved.
    void CatchUp();

    static std::uint32_t SerialOf(const Collider& collider) { return collider.m_serial; }

private:
    template <class Visit>
    struct Visitor {
        const b2DynamicTree& m_tree;
        Visit& m_visit;

        bool QueryCallback(int proxy) {
            m_visit(*static_cast<Collider*>(m_tree.GetUserData(proxy)));
            return true;
        }
    };

    static b2AABB BoxOf(const Rect& area) { return {ToBox2d(area.min), ToBox2d(area.max)}; }

    std::array<b2DynamicTree, kMostLayers> m_trees;
    std::vector<Handle<Collider>> m_stale;
    std::uint32_t m_serials = 0;
};

#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <bit>
#include <limits>
#include <optional>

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

    /// The collider on these layers that a ray meets first, of those that `wanted` keeps, with the fraction of the way
    /// there; of two as near, the one enabled first. What lies beyond the nearest found so far is never looked at.
    template <class Wanted>
    std::pair<Collider*, float> FirstOnRay(Vec2 from, Vec2 travel, LayerMask layers, Wanted wanted) {
        CatchUp();
        const Shape ray = Shape::Circle(from, 0);
        RayVisitor<Wanted> visitor{nullptr, ray, travel, wanted};
        const Vec2 segment = (from + travel) - from;
        if (!(segment.x * segment.x + segment.y * segment.y > 0)) {
            // Box2D's trees take no ray that ends where it begins: this one sees only what it starts in.
            ForEachNear(ray.Bounds(travel), layers, [&](Collider& collider) { visitor.Consider(collider); });
            return {visitor.m_nearest, visitor.m_fraction};
        }
        for (LayerMask left = layers; left != 0; left &= left - 1) {
            visitor.m_tree = &m_trees[std::countr_zero(left)];
            visitor.m_tree->RayCast(&visitor, {ToBox2d(from), ToBox2d(from + travel), visitor.m_fraction});
        }
        return {visitor.m_nearest, visitor.m_fraction};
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

    template <class Wanted>
    struct RayVisitor {
        const b2DynamicTree* m_tree;
        const Shape& m_ray;
        Vec2 m_travel;
        Wanted& m_wanted;
        Collider* m_nearest = nullptr;
        float m_fraction = 1;

        void Consider(Collider& collider) {
            const std::optional<float> fraction = m_ray.Sweep(m_travel, collider.m_shape);
            if (fraction && m_wanted(collider) && IsNearer(*fraction, collider)) {
                m_nearest = &collider;
                m_fraction = *fraction;
            }
        }

        float RayCastCallback(const b2RayCastInput&, int proxy) {
            Consider(*static_cast<Collider*>(m_tree->GetUserData(proxy)));
            // The way is cut short to the nearest so far. Box2D takes 0 for the end of the search, which a hit at the
            // very start would be but for one as near and enabled earlier: so a hair beyond it.
            return std::max(m_fraction, std::numeric_limits<float>::min());
        }

        bool IsNearer(float fraction, const Collider& collider) const {
            return !m_nearest || fraction < m_fraction ||
                   (fraction == m_fraction && collider.m_serial < m_nearest->m_serial);
        }
    };

    static b2AABB BoxOf(const Rect& area) { return {ToBox2d(area.min), ToBox2d(area.max)}; }

    std::array<b2DynamicTree, kMostLayers> m_trees;
    std::vector<Handle<Collider>> m_stale;
    std::uint32_t m_serials = 0;
};

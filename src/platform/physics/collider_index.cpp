/*
 * Keeps each live collider as a proxy in its layer's tree. Moves are only queued, and CatchUp,
 * which the queries call first, reads each queued shape once however often it moved.
 */
#include "platform/physics/collider_index.h"

#include "platform/physics/body.h"
#include "platform/scene/object.h"

void ColliderIndex::Add(Collider& collider) {
    collider.m_serial = ++m_serials;
    collider.m_layer = collider.Owner().Layer();
    collider.m_shape = collider.WorldShape();
    collider.m_proxy = m_trees[collider.m_layer].CreateProxy(BoxOf(collider.m_shape.Bounds()), &collider);
}

// Goes by the layer noted in Add, since that tree holds the proxy.
void ColliderIndex::Remove(Collider& collider) { m_trees[collider.m_layer].DestroyProxy(collider.m_proxy); }

void ColliderIndex::NoteMoved(Collider& collider) {
    if (!std::exchange(collider.m_is_stale, true)) m_stale.emplace_back(&collider);
}

void ColliderIndex::CatchUp() {
    for (Collider* collider : m_stale) {
        if (!collider) continue;
        // Cleared even for a disabled collider, whose proxy is gone, so that it can be queued
        // again once enabled.
        collider->m_is_stale = false;
        if (!collider->IsLive()) continue;
        collider->m_shape = collider->WorldShape();
        // The tree leaves room for a few more steps of the same travel.
        const Vec2 travel = collider->m_body ? collider->m_body->Travel() : Vec2{};
        m_trees[collider->m_layer].MoveProxy(collider->m_proxy, BoxOf(collider->m_shape.Bounds()), ToBox2d(travel));
    }
    m_stale.clear();
}

/*
 * Turns a barrier into a child object with a box collider on the matching physics layer.
 */
#include "platform/plan/barrier.h"

#include "platform/physics/collider.h"
#include "platform/scene/layers.h"
#include "platform/scene/object.h"

Object& AddBarrier(Object& parent, Barrier barrier, const Rect& box) {
    // In the order of the enumerators: Shots is 2 and so gets "BulletCollider".
    static constexpr std::array kLayers{"Static Environment", "Default", "BulletCollider"};
    const char* layer = kLayers.at(static_cast<std::size_t>(barrier));
    Object& child = parent.AddChild(layer);
    child.SetLayer(Layers::NumberOf(layer));
    child.Add<BoxCollider>(box);
    return child;
}

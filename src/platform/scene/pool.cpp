/*
 * Reuses copies of templates instead of building each one anew. Despawn switches an object off and
 * shelves it under its template; Spawn takes back the one shelved last, or builds another when the
 * shelf runs out. Shelves hold handles and own nothing, as the objects stay in the world's tree.
 */
#include "platform/scene/pool.h"

#include "platform/resources/template.h"
#include "platform/scene/world.h"

Object* Pool::Spawn(const Template* source, Vec2 position, float angle, Object* parent) {
    if (!source) return nullptr;
    Object& object = Take(*source);
    object.SetParent(parent, Object::Keep::LocalPose);
    object.SetLocalScale(source->Scale());
    object.SetPosition(position);
    object.SetAngle(angle);
    // Switched on last, so the component calls this makes see the final place and scale.
    object.SetActive(true);
    return &object;
}

Object* Pool::SpawnAt(const Template* source, const Object& place) {
    return Spawn(source, place.Position(), place.Angle());
}

void Pool::Despawn(Object& object) {
    object.SetActive(false);
    object.SetParent(nullptr);
    // The flag keeps a second Despawn from shelving the object twice, which would hand it to two
    // callers.
    if (object.m_is_pooled && !std::exchange(object.m_is_shelved, true)) {
        Get().m_shelves[object.m_origin].emplace_back(&object);
    }
}

void Pool::Preload(const Template* source, std::size_t count) {
    while (source && Get().m_shelves[source].size() < count) Despawn(Build(*source));
}

Object& Pool::Build(const Template& source) {
    Object& object = World::Root().Adopt(source.Build());
    object.m_switched_on = false;
    object.m_is_pooled = true;
    return object;
}

Object& Pool::Take(const Template& source) {
    std::vector<Handle<Object>>& shelf = Get().m_shelves[&source];
    while (!shelf.empty()) {
        Object* object = shelf.back();
        shelf.pop_back();
        // It was destroyed while it waited.
        if (!object) continue;
        object->m_is_shelved = false;
        // Whoever still held it may have switched it on again; it is theirs, then.
        if (!object->IsSwitchedOn()) return *object;
    }
    return Build(source);
}

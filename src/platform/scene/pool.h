#pragma once

#include <unordered_map>

#include "platform/scene/object.h"
#include "platform/sole.h"

/// Keeps the objects that come and go all the time, by template, to be used again. It empties with the scene.
class Pool : public Sole<Pool> {
public:
    /// Hands out an active copy at a place in the world, with the template's scale; null for no template.
    static Object* Spawn(const Template* source, Vec2 position, float angle = 0, Object* parent = nullptr);
    /// The same, at another object's position and angle.
    static Object* SpawnAt(const Template* source, const Object& place);

    /// Takes an object back at once: inactive, and out of its parent. Doing so twice, or with one that never came
    /// from the pool, is harmless.
    static void Despawn(Object& object);

    /// Builds copies ahead, until so many are waiting.
    static void Preload(const Template* source, std::size_t count);

    void Clear() { m_shelves.clear(); }

private:
    static Object& Build(const Template& source);
    static Object& Take(const Template& source);

    std::unordered_map<const Template*, std::vector<Handle<Object>>> m_shelves;
};

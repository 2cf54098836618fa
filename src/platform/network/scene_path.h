#pragma once

#include <string>
#include <string_view>

class Object;

/// How the devices name one object of a scene: its path from the top, where a name that siblings share carries its
/// place among them ("Barrel#2" is the third "Barrel"), since a floor plan builds many objects of one name.
namespace ScenePath {

/// The step from a parent down to its child.
std::string Step(const Object& parent, const Object& child);
/// The object that a path of such steps leads to from the top of the scene; null when there is none.
Object* Find(Object& scene, std::string_view path);

}  // namespace ScenePath

#pragma once

#include <string>
#include <string_view>

class Object;

// A path is the tail of an object's own ("PanelPause/Panel/ButtonPlay"), an active match winning over an inactive
// one, or "@Class" for the first active object with that component.

/// Null when nothing matches.
Object* FindObject(std::string_view path);
bool IsActiveAt(std::string_view path);

/// Throws `ScriptError` when nothing matches, as do those below.
Object& ObjectAt(std::string_view path);

/// The words on the object, or else the first below it, such as a button's label.
const std::string& TextAt(std::string_view path);
bool IsInteractableAt(std::string_view path);

/// How many active objects carry a component of the class.
int CountObjects(std::string_view class_name);

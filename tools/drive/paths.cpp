/*
 * Finds scene objects by the paths that scripts write, and reads their state, text and controls.
 * `FindObject` does the searching, `ObjectAt` turns a miss into `ScriptError`, and the readers
 * build on these two. Nothing is cached, so each call sees the scene as it is at that moment.
 */
#include "drive/paths.h"

#include <fmt/core.h>

#include "drive/script_error.h"
#include "platform/graphics/world_text.h"
#include "platform/resources/catalogue.h"
#include "platform/resources/registry.h"
#include "platform/scene/world.h"
#include "platform/widgets/control.h"
#include "platform/widgets/text.h"

namespace {

// Compares from the last name upwards: for "Panel/ButtonPlay" the object must be "ButtonPlay" and
// its parent "Panel", and whatever lies above is not looked at. Running out of parents before
// names is a mismatch.
bool PathEndsIn(const Object& object, std::string_view tail) {
    const std::size_t slash = tail.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == tail;
    return object.Name() == tail.substr(slash + 1) && object.Parent() &&
           PathEndsIn(*object.Parent(), tail.substr(0, slash));
}

// Goes depth first and tries an object before its children, so the first match in tree order wins.
// With `must_be_active` an inactive child is passed over together with all below it.
Object* FindBelow(const Object& parent, std::string_view tail, bool must_be_active) {
    for (const auto& child : parent.Children()) {
        if (must_be_active && !child->IsActive()) continue;
        if (PathEndsIn(*child, tail)) return child;
        if (Object* found = FindBelow(*child, tail, must_be_active)) return found;
    }
    return nullptr;
}

std::vector<Object*> ActiveObjectsWith(std::string_view class_name) {
    // An unknown class is an error and not a count of 0, so that a misspelt name can't pass for
    // absence.
    if (!Catalogue::Classes().Components().contains(class_name)) {
        throw ScriptError(fmt::format("there is no component \"{}\"", class_name));
    }
    std::vector<Object*> objects = World::ActiveObjects();
    std::erase_if(objects, [&](const Object* object) {
        return std::ranges::count(object->Components(), class_name, &Component::ClassName) == 0;
    });
    return objects;
}

}  // namespace

Object* FindObject(std::string_view path) {
    if (path.starts_with('@')) {
        const std::vector<Object*> objects = ActiveObjectsWith(path.substr(1));
        return objects.empty() ? nullptr : objects.front();
    }
    Object* active = FindBelow(World::Root(), path, true);
    return active ? active : FindBelow(World::Root(), path, false);
}

bool IsActiveAt(std::string_view path) {
    const Object* object = FindObject(path);
    // `FindObject` falls back to inactive objects, so a match alone proves nothing.
    return object && object->IsActive();
}

Object& ObjectAt(std::string_view path) {
    Object* object = FindObject(path);
    if (!object) throw ScriptError(fmt::format("there is no object \"{}\"", path));
    return *object;
}

const std::string& TextAt(std::string_view path) {
    const Object& object = ObjectAt(path);
    if (const Text* text = object.GetInChildren<Text>()) return text->GetText();
    if (const WorldText* text = object.GetInChildren<WorldText>()) return text->Text();
    throw ScriptError(fmt::format("\"{}\" has no text", path));
}

bool IsInteractableAt(std::string_view path) {
    const Control* control = ObjectAt(path).Get<Control>();
    if (!control) throw ScriptError(fmt::format("\"{}\" is no control", path));
    return control->IsInteractable();
}

int CountObjects(std::string_view class_name) { return static_cast<int>(ActiveObjectsWith(class_name).size()); }

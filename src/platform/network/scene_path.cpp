/*
 * Names an object by its path and finds it again by walking down from the top, one step at a time.
 * `Find` undoes what `Step` writes, so the two must change together, and both rely on siblings
 * standing in the same order on each device.
 */
#include "platform/network/scene_path.h"

#include <algorithm>
#include <charconv>

#include "platform/scene/object.h"

namespace ScenePath {

namespace {

constexpr char kPlaceMark = '#';

}  // namespace

std::string Step(const Object& parent, const Object& child) {
    // Counts the namesakes that stand before the child; the first gets no mark.
    int place = 0;
    for (const auto& sibling : parent.Children()) {
        if (sibling == &child) break;
        if (sibling->Name() == child.Name()) ++place;
    }
    return place == 0 ? child.Name() : child.Name() + kPlaceMark + std::to_string(place);
}

Object* Find(Object& scene, std::string_view path) {
    Object* object = &scene;
    while (object && !path.empty()) {
        const std::size_t end = std::min(path.find('/'), path.size());
        std::string_view name = path.substr(0, end);
        // The last step has no slash after it, and the bound keeps the cut within the text.
        path.remove_prefix(std::min(end + 1, path.size()));
        int place = 0;
        if (const std::size_t mark = name.rfind(kPlaceMark); mark != std::string_view::npos) {
            const std::string_view digits = name.substr(mark + 1);
            const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), place);
            // "Barrel#0" is refused, as `Step` writes the first one plainly.
            if (error != std::errc{} || rest != digits.data() + digits.size() || place < 1) return nullptr;
            name = name.substr(0, mark);
        }
        Object* found = nullptr;
        for (const auto& child : object->Children()) {
            if (child->Name() != name) continue;
            // Counts down past namesakes: 2 skips two and takes the third.
            if (place-- == 0) {
                found = child;
                break;
            }
        }
        object = found;
    }
    return object;
}

}  // namespace ScenePath

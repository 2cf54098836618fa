/*
 * Sorts an object's components by what they are to a canvas, in one pass. WidgetParts::Of asks
 * widget_kinds::Of for each component's set of kinds and keeps the first component of the kinds it
 * has pointers for. The dynamic casts run once per class: their result goes into a map with a
 * small table in front, and both last for the whole run.
 */
#include "platform/widgets/parts.h"

#include <array>
#include <bit>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "platform/scene/object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/grid_layout.h"
#include "platform/widgets/opacity_group.h"
#include "platform/widgets/scroll_list.h"
#include "platform/widgets/surface.h"
#include "platform/widgets/widget.h"

namespace widget_kinds {

namespace {

template <class T>
unsigned IfIs(const Component& component, unsigned kind) {
    // A dynamic cast also finds a base that stands beside Component, as Surface does in Canvas.
    return dynamic_cast<const T*>(&component) ? kind : 0U;
}

unsigned Classify(const Component& component) {
    return IfIs<Widget>(component, kWidget) | IfIs<OpacityGroup>(component, kOpacity) |
           IfIs<Control>(component, kControl) | IfIs<GridLayout>(component, kGrid) |
           IfIs<Surface>(component, kSurface) | IfIs<ScrollList>(component, kScrollList) |
           IfIs<Graphic>(component, kGraphic);
}

}  // namespace

unsigned Of(const Component& component) {
    // A class has one description in the program, so its address tells the classes apart. The few classes that
    // a frame's canvases are made of stay in the small table in front of the map.
    struct Known {
        const std::type_info* m_type = nullptr;
        unsigned m_kinds = 0;
    };
    static std::array<Known, 64> recent;
    static std::unordered_map<const std::type_info*, unsigned> known;

    const std::type_info* type = &typeid(component);
    // Dividing by the alignment drops the part that is the same in every address. At an alignment
    // of 8, classes 64 * 8 = 512 bytes apart share a slot.
    Known& slot = recent[std::bit_cast<std::uintptr_t>(type) / alignof(std::type_info) % recent.size()];
    if (slot.m_type == type) return slot.m_kinds;
    const auto [place, is_new] = known.try_emplace(type, 0);
    if (is_new) place->second = Classify(component);
    // The class that had the slot before is still in the map, so losing it costs a lookup and no
    // new casts.
    slot = {type, place->second};
    return place->second;
}

}  // namespace widget_kinds

WidgetParts WidgetParts::Of(const Object& object) {
    using namespace widget_kinds;
    WidgetParts parts;
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        const unsigned kinds = widget_kinds::Of(component);
        if (kinds == 0) continue;
        // The bit comes from a dynamic cast that succeeded for this class, so a static cast is
        // enough.
        if ((kinds & kWidget) && !parts.m_widget) parts.m_widget = static_cast<const Widget*>(&component);
        if ((kinds & kOpacity) && !parts.m_opacity) parts.m_opacity = static_cast<const OpacityGroup*>(&component);
        if ((kinds & kGrid) && !parts.m_grid) parts.m_grid = static_cast<const GridLayout*>(&component);
        if ((kinds & kControl) && !parts.m_control) {
            parts.m_control = static_cast<Control*>(&component);
            // Tells of the chosen control only; a scroll list that comes after another control
            // does not set it.
            parts.m_is_scroll_list = (kinds & kScrollList) != 0;
        }
        parts.m_is_surface |= (kinds & kSurface) != 0;
        parts.m_has_graphics |= (kinds & kGraphic) != 0;
    }
    return parts;
}

#pragma once

class Component;
class Control;
class GridLayout;
class Object;
class OpacityGroup;
class Widget;

/// What an object of a canvas is made of, as far as laying it out, drawing it and touching it go: for each, the
/// first component of that kind, or null. Asking the object for each kind in turn would look at the class tree of
/// every one of its components again and again, for every object of every canvas, every frame; this looks at each
/// component once, and at each class of component once in the run.
struct WidgetParts {
    const Widget* m_widget = nullptr;
    const OpacityGroup* m_opacity = nullptr;
    Control* m_control = nullptr;
    const GridLayout* m_grid = nullptr;
    bool m_is_surface = false;
    bool m_is_scroll_list = false;
    bool m_has_graphics = false;

    static WidgetParts Of(const Object& object);
};

namespace widget_kinds {

enum Kind : unsigned {
    kWidget = 1U << 0,
    kOpacity = 1U << 1,
    kControl = 1U << 2,
    kGrid = 1U << 3,
    kSurface = 1U << 4,
    kScrollList = 1U << 5,
    kGraphic = 1U << 6,
};

/// What a component is to a canvas: a set of kinds.
unsigned Of(const Component& component);

}  // namespace widget_kinds

#pragma once

#include "platform/color.h"
#include "platform/widgets/placement.h"

class Painter;

inline const Rect kEverywhere = Rect::Around({}, {1e9f, 1e9f});

/// What the two kinds of canvas share: an object at the top of a tree of widgets.
class Surface {
public:
    /// Where its own object lies.
    virtual Placement Place() const = 0;

protected:
    ~Surface() = default;

    /// Draws the tree: parents under their children, earlier children under later ones.
    void Paint(const Object& top, Painter& painter, Color color) const;
};

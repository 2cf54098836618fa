#pragma once

#include "platform/graphics/tinted.h"
#include "platform/scene/component.h"

class Painter;

/// Something that a canvas draws in its object's rectangle while it is enabled.
class Graphic : public Component, public Tinted {
public:
    /// The painter comes in the object's own space. `inherited` is the fading and the look of what lies above it.
    virtual void Paint(Painter& painter, const Rect& area, const Rect& clip, Color inherited) const = 0;
};

#pragma once

#include "platform/math.h"
#include "platform/scene/event.h"
#include "platform/sole.h"

class Painter;

/// What the game is shown on, whether or not there is a window. Points on it are pixels from the bottom left.
class Screen : public Sole<Screen> {
public:
    static Vec2 Size() { return Get().m_size; }
    /// A `Window` keeps it up to date.
    static void SetSize(Vec2 size) { Get().m_size = glm::max(size, 1.0f); }

    /// Raised when the cameras have drawn, with a painter in the screen's space.
    static Event<Painter&>& Overlay() { return Get().m_overlay; }

private:
    Vec2 m_size{1280, 720};
    Event<Painter&> m_overlay;
};

#pragma once

#include "platform/color.h"
#include "platform/graphics/listed.h"
#include "platform/scene/pose.h"

/// Shows the world around its object, turned as the object is, on a part of the screen. One that was enabled later
/// draws over the others.
class Camera : public Listed<Camera> {
public:
    /// The live camera that was enabled first, or null.
    static Camera* Main();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return m_size; }
    void SetOrthographicSize(float size) { m_size = size; }

    /// In fractions of the screen, from its bottom left.
    const Rect& Viewport() const { return m_viewport; }
    void SetViewport(const Rect& viewport) { m_viewport = viewport; }
    /// The same in whole pixels.
    Rect PixelViewport() const;
    /// The viewport's width over its height.
    float Aspect() const;

    Color Background() const { return m_background; }

    /// The pose whose (-1, -1) to (1, 1) is what is seen in this frame.
    Pose View() const;
    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 point) const;

    void Describe(Fields& fields) override;

private:
    float m_size = 6;
    Rect m_viewport{{0, 0}, {1, 1}};
    Color m_background{0.047f, 0.035f, 0.125f};
};

#pragma once

#include <optional>

#include "platform/scene/pose.h"

class GridLayout;
class Object;
class Widget;

/// Where an object of a canvas lies: on the screen, or in the world for a world canvas.
struct Placement {
    /// Leads out of the object's own space, which is in canvas pixels around its pivot.
    Pose m_pose;
    Rect m_rect;
    /// Canvas pixels to a unit of an object's local position.
    float m_pixels_per_unit = 1;

    /// Nothing for an object that is on no canvas.
    static std::optional<Placement> Of(const Object& object);
    /// The same for a child of the object that lies here.
    Placement OfChild(const Object& child) const;
    /// The same, with the child's widget and its parent's grid already found.
    Placement OfChild(const Object& child, const Widget* widget, const GridLayout* grid) const;

    Vec2 Middle() const { return m_pose.ToWorld(m_rect.Centre()); }
    bool IsCollapsed() const { return m_pose.m_scale.x == 0 || m_pose.m_scale.y == 0; }
    bool Contains(Vec2 point) const { return !IsCollapsed() && m_rect.Contains(m_pose.ToLocal(point)); }
    /// The upright rectangle round it, in the space that the pose leads to.
    Rect Bounds() const { return m_pose.BoundsOf(m_rect); }
    /// The other way; exact for whole quarter turns.
    Rect ToOwnSpace(const Rect& outer) const;
};

/// Whether a child is shown by its parent's canvas: a canvas within a canvas looks after itself.
bool IsShownWithParent(const Object& child);

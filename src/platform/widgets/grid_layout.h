#pragma once

#include "platform/scene/component.h"
#include "platform/widgets/anchor.h"

/// Lays the children that are switched on out in equal cells, in reading order. To a child, its cell is its parent.
class GridLayout final : public Component {
public:
    void Describe(Fields& fields) override;

    Rect CellOf(const Object& child, const Rect& area) const;

    /// How far the cells reach beyond the right and the bottom of an area.
    Vec2 Overflow(const Rect& area) const { return glm::max(Extent() - area.Size(), 0.0f); }
    /// How much of the overflow has been moved into view.
    Vec2 Scroll() const { return m_scroll; }
    void SetScroll(Vec2 scroll) { m_scroll = scroll; }

private:
    /// The cells taken by the children before this one, or by all.
    int CellsBefore(const Object* child) const;
    Vec2 Extent() const;

    Vec2 m_cell{100, 100};
    Vec2 m_gap{};
    /// With none, there is a single row.
    int m_columns = 0;
    Anchor m_align;
    Vec2 m_scroll{};
};

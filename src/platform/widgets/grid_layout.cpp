/*
 * Works out each cell on demand from the order of the children: CellsBefore gives its index and
 * Extent the size of the whole block, which decides alignment and scroll.
 */
#include "platform/widgets/grid_layout.h"

#include "platform/resources/fields.h"

void GridLayout::Describe(Fields& fields) {
    fields("cell", m_cell);
    fields("gap", m_gap);
    fields("columns", m_columns);
    fields("align", m_align);
}

Rect GridLayout::CellOf(const Object& child, const Rect& area) const {
    const int index = CellsBefore(&child);
    const Vec2 place = m_columns > 0 ? Vec2(index % m_columns, index / m_columns) : Vec2(index, 0);

    // Measured from the top left, to the right and down.
    const Vec2 room = area.Size() - Extent();
    // Anchors count y from the bottom, hence the 1 - y. Cells that overflow get no margin.
    const Vec2 margin = glm::max(room, 0.0f) * Vec2{m_align.Middle().x, 1 - m_align.Middle().y};
    // Scrolling stops at the overflow: with cells 50 too tall for the area, a scroll of 80 moves
    // them by 50.
    const Vec2 corner = margin + place * (m_cell + m_gap) - glm::min(m_scroll, glm::max(-room, 0.0f));

    const Vec2 min{area.min.x + corner.x, area.max.y - corner.y - m_cell.y};
    return {min, min + m_cell};
}

int GridLayout::CellsBefore(const Object* child) const {
    int count = 0;
    for (const auto& other : Owner().Children()) {
        if (other == child) break;
        if (other->IsSwitchedOn()) ++count;
    }
    return count;
}

Vec2 GridLayout::Extent() const {
    const int count = CellsBefore(nullptr);
    // Without cells, columns would be 0 and the division below would fail.
    if (count == 0) return {};
    const int columns = m_columns > 0 ? std::min(m_columns, count) : count;
    // Rows are rounded up: 7 cells in 3 columns make (7 + 2) / 3 = 3. The gap after the last cell
    // is taken off.
    return Vec2(columns, (count + columns - 1) / columns) * (m_cell + m_gap) - m_gap;
}

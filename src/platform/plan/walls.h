#pragma once

#include "platform/grid.h"
#include "platform/math.h"

/// What a cell of a plan is seen as. The lowest two cells of a wall that stands above floor are its face; the wall
/// beside a face or the floor is its top, and the rest is void.
enum class Tile { Void, Top, UpperFace, LowerFace, Floor };

/// The shape of a plan's walls. All that lies outside the plan is void.
class Walls {
public:
    Walls() = default;
    /// Takes `Floor` where there is floor, and `Void` for every wall.
    explicit Walls(Grid<Tile> cells);

    Cell Size() const { return m_cells.Size(); }
    Tile At(Cell cell) const { return m_cells.Contains(cell) ? m_cells[cell] : Tile::Void; }
    /// Floor or face: lower than the walls' tops.
    bool IsOpen(Cell cell) const { return At(cell) != Tile::Void && At(cell) != Tile::Top; }

    /// A few boxes that cover all the walls, except for so much at the foot of each face.
    std::vector<Rect> Boxes(float spared_height) const;

private:
    Grid<Tile> m_cells;
};

/// A cell and the eight around it.
inline CellBlock Around(Cell cell) { return {cell - 1, cell + 2}; }
inline Rect AreaOf(Cell cell) { return {Vec2(cell), Vec2(cell + 1)}; }

inline constexpr Cell kUp{0, 1};
inline constexpr Cell kRight{1, 0};

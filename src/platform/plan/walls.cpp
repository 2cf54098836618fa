/*
 * Works out from floor and void which wall cells are faces and tops, and turns the walls into
 * boxes for colliders and navigation.
 */
#include "platform/plan/walls.h"

#include <limits>

namespace {

/// Boxes begin and end on the slices that each cell's height is cut into.
constexpr int kSlices = 5;

}  // namespace

Walls::Walls(Grid<Tile> cells) : m_cells(std::move(cells)) {
    m_cells.All().ForEach([&](Cell cell) {
        // A face needs floor below and two cells of wall; a wall one cell high between floors gets
        // none.
        if (At(cell - kUp) != Tile::Floor || At(cell) == Tile::Floor || At(cell + kUp) == Tile::Floor) return;
        m_cells[cell] = Tile::LowerFace;
        if (m_cells.Contains(cell + kUp)) m_cells[cell + kUp] = Tile::UpperFace;
    });
    // Runs after the faces are set, since they count as open. New tops do not, so they cannot
    // spread.
    m_cells.All().ForEach([&](Cell cell) {
        if (At(cell) != Tile::Void) return;
        Around(cell).ForEach([&](Cell neighbour) {
            if (IsOpen(neighbour)) m_cells[cell] = Tile::Top;
        });
    });
}

std::vector<Rect> Walls::Boxes(float spared_height) const {
    // Sparing 0.6 gives 3 slices, so a lower face is solid from slice 3 up. Sparing 1.2 gives 6:
    // the lower face is free, and the upper one solid from slice 1.
    const auto spared = std::lround(spared_height * kSlices);
    Grid<int> solid(Size() * Cell{1, kSlices});
    solid.All().ForEach([&](Cell slice) {
        const int height = slice.y % kSlices;
        switch (At({slice.x, slice.y / kSlices})) {
            case Tile::Floor: break;
            case Tile::LowerFace: solid[slice] = height >= spared; break;
            case Tile::UpperFace: solid[slice] = height + kSlices >= spared; break;
            case Tile::Top:
            case Tile::Void: solid[slice] = true; break;
        }
    });

    std::vector<Rect> boxes;
    for (const CellBlock& block : MergeCells(std::move(solid), std::numeric_limits<int>::max())) {
        boxes.push_back({Vec2(block.min) / Vec2(1, kSlices), Vec2(block.max) / Vec2(1, kSlices)});
    }
    return boxes;
}

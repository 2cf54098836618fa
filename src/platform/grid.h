#pragma once

#include <glm/vec2.hpp>
#include <vector>

/// A column and a row, counted from the bottom left.
using Cell = glm::ivec2;

/// The cells from `min` up to, but without, `max`.
struct CellBlock {
    Cell min{};
    Cell max{};

    bool Contains(Cell cell) const { return cell.x >= min.x && cell.y >= min.y && cell.x < max.x && cell.y < max.y; }

    /// Row by row, from the bottom.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x) visit(Cell{x, y});
        }
    }
};

/// A value for each cell of a rectangle.
template <class T>
class Grid {
public:
    explicit Grid(Cell size = {}, T value = {}) : m_size(size), m_cells(IndexOf({0, size.y}), value) {}

    Cell Size() const { return m_size; }
    CellBlock All() const { return {{}, m_size}; }
    bool Contains(Cell cell) const { return All().Contains(cell); }

    T& operator[](Cell cell) { return m_cells[IndexOf(cell)]; }
    const T& operator[](Cell cell) const { return m_cells[IndexOf(cell)]; }

private:
    std::size_t IndexOf(Cell cell) const { return static_cast<std::size_t>(cell.y) * m_size.x + cell.x; }

    Cell m_size;
    std::vector<T> m_cells;
};

/// Covers the cells that are not 0 with few blocks, each of one value and no longer than `longest_side`.
std::vector<CellBlock> MergeCells(Grid<int> cells, int longest_side);

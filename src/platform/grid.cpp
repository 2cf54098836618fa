/*
 * Merges greedily: from each cell not yet covered, a block grows right, then up, and is zeroed in
 * the by-value copy so that later cells skip it.
 */
#include "platform/grid.h"

std::vector<CellBlock> MergeCells(Grid<int> cells, int longest_side) {
    std::vector<CellBlock> blocks;
    cells.All().ForEach([&](Cell first) {
        const int value = cells[first];
        if (value == 0) return;
        const auto matches = [&](const CellBlock& strip) {
            // Strips only grow right and up, so checking the last cell keeps the reads below
            // inside the grid.
            bool all = cells.Contains(strip.max - 1);
            strip.ForEach([&](Cell cell) { all = all && cells[cell] == value; });
            return all;
        };

        Cell end = first + 1;
        while (end.x - first.x < longest_side && matches({{end.x, first.y}, {end.x + 1, end.y}})) ++end.x;
        while (end.y - first.y < longest_side && matches({{first.x, end.y}, {end.x, end.y + 1}})) ++end.y;
        blocks.emplace_back(CellBlock{first, end}).ForEach([&](Cell cell) { cells[cell] = 0; });
    });
    return blocks;
}

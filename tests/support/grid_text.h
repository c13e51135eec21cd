#pragma once
// Grids written as text for tests: one string per row from row 1, '.' a free cell, '0' a
// block, anything else a letter. Missing rows and columns are `outside`: free unless told.

#include <string>
#include <vector>

#include "core/puzzle/grid.h"

namespace gridlark {

inline Grid grid_from_text(const std::vector<std::string>& rows, char outside = kFreeCell) {
  Grid grid;
  for_each_cell([&](int x, int y) { grid.at(x, y) = outside; });
  for (std::size_t y = 0; y < rows.size() && y < kGridSize; ++y)
    for (std::size_t x = 0; x < rows[y].size() && x < kGridSize; ++x)
      grid.at(static_cast<int>(x) + 1, static_cast<int>(y) + 1) = rows[y][x] == '.' ? kFreeCell : rows[y][x];
  return grid;
}

inline std::string row_of(const Grid& grid, int y, int width = kGridSize) {
  std::string row;
  for (int x = 1; x <= width; ++x) row.push_back(is_free(grid.at(x, y)) ? '.' : grid.at(x, y));
  return row;
}

}  // namespace gridlark

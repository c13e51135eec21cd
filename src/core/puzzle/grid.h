#pragma once
// The 20 x 20 grids of the game. A cell is free, blocked (the mark '0') or holds one
// Windows-1252 letter. Cells are addressed (x, y), column then row, 1 to 20; row 0 and
// column 0 exist so that the addressing matches, and are never written by the game.

#include <array>
#include <optional>
#include <string>

namespace gridlark {

inline constexpr int kGridSize = 20;
inline constexpr int kCellCount = kGridSize * kGridSize;
inline constexpr char kFreeCell = '\0';
inline constexpr char kBlockCell = '0';

inline bool is_free(char cell) { return cell == kFreeCell; }
inline bool is_blocked(char cell) { return cell == kBlockCell; }
inline bool is_lettered(char cell) { return cell != kFreeCell && cell != kBlockCell; }
inline bool on_board(int x, int y) {
  return x >= 1 && x <= kGridSize && y >= 1 && y <= kGridSize;
}

// The index of cell (x, y) when the board's cells are numbered row by row from 0: (1, 1) is
// 0, (20, 1) is 19, (20, 20) is kCellCount - 1.
constexpr int cell_index(int x, int y) { return (y - 1) * kGridSize + (x - 1); }

// A cell of the board, column then row.
struct GridPosition {
  int x = 0;
  int y = 0;
  friend bool operator==(const GridPosition&, const GridPosition&) = default;
};

// Calls visit(x, y) for every cell of the board, row by row from the top and left to right
// within a row.
template <typename Visit>
void for_each_cell(Visit&& visit) {
  for (int y = 1; y <= kGridSize; ++y)
    for (int x = 1; x <= kGridSize; ++x) visit(x, y);
}

// The first cell, in the order of for_each_cell, for which found(x, y) is true; nothing when
// there is none.
template <typename Found>
std::optional<GridPosition> find_cell(Found&& found) {
  for (int y = 1; y <= kGridSize; ++y)
    for (int x = 1; x <= kGridSize; ++x)
      if (found(x, y)) return GridPosition{x, y};
  return std::nullopt;
}

class Grid {
 public:
  // The cell at (x, y); x and y from 0 to 20.
  [[nodiscard]] char at(int x, int y) const { return m_cells[idx(x)][idx(y)]; }
  char& at(int x, int y) { return m_cells[idx(x)][idx(y)]; }

  // Frees every cell of the board (rows and columns 1 to 20).
  void clear_board() {
    for (int x = 1; x <= kGridSize; ++x)
      for (int y = 1; y <= kGridSize; ++y) at(x, y) = kFreeCell;
  }

  // Row y (1 to 20) written out as text: the 20 cells joined, a free cell adding nothing.
  [[nodiscard]] std::string row_text(int y) const {
    std::string row;
    for (int x = 1; x <= kGridSize; ++x)
      if (!is_free(at(x, y))) row.push_back(at(x, y));
    return row;
  }

  friend bool operator==(const Grid&, const Grid&) = default;

 private:
  static std::size_t idx(int i) { return static_cast<std::size_t>(i); }
  std::array<std::array<char, kGridSize + 1>, kGridSize + 1> m_cells{};
};

}  // namespace gridlark

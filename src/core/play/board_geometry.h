#pragma once
// The board's geometry in twips (1/1440 inch, 15 to a pixel at 96 dpi), measured from the
// top-left corner of the window's client area.

#include <optional>

namespace gridlark {

inline constexpr int kCellPitch = 315;
inline constexpr int kCellInterior = 285;
inline constexpr int kBoardLeft = 180;  // left edge of the interior of column 1
inline constexpr int kBoardTop = 165;   // top edge of the interior of row 1
inline constexpr int kTwipsPerPixel = 15;

inline constexpr int cell_left(int x) { return kBoardLeft + kCellPitch * (x - 1); }
inline constexpr int cell_top(int y) { return kBoardTop + kCellPitch * (y - 1); }

struct CellHit {
  int x;
  int y;
};

// The cell a marker placed at (left, top) twips frames: the nearest cell's, since the build's
// marker stands a few twips off the cell's corner. May lie outside 1..20 for a marker off the
// board.
constexpr CellHit marked_cell(int left_twips, int top_twips) {
  return {(left_twips - kBoardLeft + kCellPitch / 2) / kCellPitch + 1,
          (top_twips - kBoardTop + kCellPitch / 2) / kCellPitch + 1};
}

// The board cell under a press at (x, y) twips: presses strictly inside 164..6420 in both
// directions hit one of the cells 1 to 20, measured from one origin so that the cell hit
// is always the one the marker then frames. nullopt outside.
std::optional<CellHit> cell_at(double x_twips, double y_twips);

}  // namespace gridlark

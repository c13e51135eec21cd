/*
 * Turns a press in twips into the board cell under it, rounding to whole twips and counting cells
 * of kCellPitch from the top edge of row 1's interior.
 */
#include "core/play/board_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/puzzle/grid.h"

namespace gridlark {

std::optional<CellHit> cell_at(double x_twips, double y_twips) {
  constexpr double kLow = 164;
  constexpr double kHigh = 6420;
  if (!(x_twips > kLow && x_twips < kHigh && y_twips > kLow && y_twips < kHigh)) {
    return std::nullopt;
  }
  const auto index = [](double twips) {
    const long rounded = std::lround(twips);
    // For example, 500 twips gives (500 - 165) / 315 = 1, so cell 2.
    const int cell = static_cast<int>((rounded - kBoardTop) / kCellPitch) + 1;
    return std::clamp(cell, 1, kGridSize);
  };
  return CellHit{index(x_twips), index(y_twips)};
}

}  // namespace gridlark

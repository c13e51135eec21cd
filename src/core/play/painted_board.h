#pragma once
// What the board shows over its background picture: for each cell, the last thing painted
// on it since the board was last wiped. Painting is cumulative, as on a drawing surface
// that keeps what is drawn until the picture is assigned again.

#include <array>
#include <cstdint>

#include "core/puzzle/grid.h"

namespace gridlark {

enum class CellPaint : std::uint8_t { Nothing, Block, WhiteBlock, Letter };

class PaintedBoard {
 public:
  // Back to the empty board of the background picture.
  void wipe();
  void paint_block(int x, int y) { set(x, y, CellPaint::Block, kFreeCell); }
  void paint_white_block(int x, int y) { set(x, y, CellPaint::WhiteBlock, kFreeCell); }
  void paint_letter(int x, int y, char letter) { set(x, y, CellPaint::Letter, letter); }
  // Paints a block on every blocked cell of the grid; the other cells keep what they show.
  void paint_blocks_of(const Grid& grid);

  // A red frame over the cell, shown until the marks are cleared (a wipe clears them too).
  void mark_wrong(int x, int y);
  void clear_marks();
  [[nodiscard]] bool marked_wrong(int x, int y) const;

  // Cells 1 to 20; anything else shows nothing.
  [[nodiscard]] CellPaint paint(int x, int y) const;
  [[nodiscard]] char letter(int x, int y) const;

  // Grows by one at every change, so a view can tell when to redraw.
  [[nodiscard]] std::uint64_t version() const { return m_version; }

 private:
  void set(int x, int y, CellPaint paint, char letter);
  static std::size_t index(int x, int y) { return static_cast<std::size_t>(cell_index(x, y)); }
  std::array<CellPaint, kGridSize * kGridSize> m_paint{};
  std::array<char, kGridSize * kGridSize> m_letter{};
  std::array<bool, kGridSize * kGridSize> m_wrong{};
  std::uint64_t m_version = 0;
};

}  // namespace gridlark

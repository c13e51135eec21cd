/*
 * Keeps three parallel per-cell arrays, for paint, letter and wrong mark, indexed through
 * cell_index. A version counter grows only when one of them really changes.
 */
#include "core/play/painted_board.h"

namespace gridlark {

void PaintedBoard::wipe() {
  m_paint.fill(CellPaint::Nothing);
  m_letter.fill(kFreeCell);
  m_wrong.fill(false);
  // A wipe always counts as a change, even on a board that is already empty.
  ++m_version;
}

CellPaint PaintedBoard::paint(int x, int y) const {
  return on_board(x, y) ? m_paint[index(x, y)] : CellPaint::Nothing;
}

char PaintedBoard::letter(int x, int y) const {
  return on_board(x, y) ? m_letter[index(x, y)] : kFreeCell;
}

void PaintedBoard::mark_wrong(int x, int y) {
  if (!on_board(x, y) || m_wrong[index(x, y)]) return;
  m_wrong[index(x, y)] = true;
  ++m_version;
}

void PaintedBoard::clear_marks() {
  bool any = false;
  for (bool& mark : m_wrong) {
    any = any || mark;
    mark = false;
  }
  // Clearing a board with no marks leaves the version as it was, so it causes no redraw.
  if (any) ++m_version;
}

bool PaintedBoard::marked_wrong(int x, int y) const { return on_board(x, y) && m_wrong[index(x, y)]; }

void PaintedBoard::set(int x, int y, CellPaint paint, char letter) {
  if (!on_board(x, y)) return;
  // Painting a cell with the paint and letter it already has is not a change.
  if (m_paint[index(x, y)] == paint && m_letter[index(x, y)] == letter) return;
  m_paint[index(x, y)] = paint;
  m_letter[index(x, y)] = letter;
  ++m_version;
}

void PaintedBoard::paint_blocks_of(const Grid& grid) {
  for_each_cell([&](int x, int y) {
    if (is_blocked(grid.at(x, y))) paint_block(x, y);
  });
}

}  // namespace gridlark

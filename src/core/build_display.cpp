/*
 * Mirrors the builder's progress onto the view. show_start wipes the board and shows the first
 * turn, show_turn is called after each turn, and keep_marker_off_blocks runs once the puzzle is
 * set out.
 */
#include "core/build_display.h"

#include "core/play/board_geometry.h"

namespace gridlark {

void BuildDisplay::show_start() {
  m_view.board.wipe();
  m_mirrored_words = 0;
  show_turn();
}

void BuildDisplay::show_turn() {
  const auto& words = m_builder.used_words();
  // The word list is rewritten only when its size differs from the count that show_start reset to
  // 0.
  if (words.size() != m_mirrored_words) {
    m_mirrored_words = words.size();
    m_store.mirror_used_words(words);
  }
  m_view.board.paint_blocks_of(m_grid);
  // Builder coordinates start at 1, so x = 1 puts the marker at kBoardTop and each further column
  // adds kCellPitch.
  m_view.marker_left = (m_builder.examined_x() - 1) * kCellPitch + kBoardTop;
  m_view.marker_top = (m_builder.examined_y() - 1) * kCellPitch + kBoardTop;
  m_view.turn_timer_running = m_builder.turn_timer_running();
}

void BuildDisplay::keep_marker_off_blocks() {
  const CellHit marked = marked_cell(m_view.marker_left, m_view.marker_top);
  if (on_board(marked.x, marked.y) && !is_blocked(m_grid.at(marked.x, marked.y))) return;
  if (const auto free = find_cell([this](int x, int y) { return !is_blocked(m_grid.at(x, y)); })) {
    m_view.marker_left = cell_left(free->x);
    m_view.marker_top = cell_top(free->y);
  }
}

}  // namespace gridlark

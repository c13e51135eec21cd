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
  if (words.size() != m_mirrored_words) {
    m_mirrored_words = words.size();
    m_store.mirror_used_words(words);
  }
  m_view.board.paint_blocks_of(m_grid);
  m_view.marker_left = (m_builder.examined_x() - 1) * kCellPitch + kBoardTop;
  m_view.marker_top = (m_builder.examined_y() - 1) * kCellPitch + kBoardTop;
  m_view.turn_timer_running = m_builder.turn_timer_running();
}

}  // namespace gridlark

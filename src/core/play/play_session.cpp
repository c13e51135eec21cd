#include "core/play/play_session.h"

#include "core/play/board_geometry.h"

namespace gridlark {

void PlaySession::set_out() {
  m_player.clear_board();
  for (int y = 1; y <= kGridSize; ++y)
    for (int x = 1; x <= kGridSize; ++x)
      if (is_blocked(m_solution.at(x, y))) {
        m_board.paint_block(x, y);
        m_player.at(x, y) = kBlockCell;
      }
  clear_selection();
}

void PlaySession::clear_selection() {
  m_selected_x = 0;
  m_selected_y = 0;
  m_across.reset();
  m_down.reset();
}

int PlaySession::run_length(int x, int y, bool across) const {
  const auto cell = [&](int p) { return across ? m_solution.at(p, y) : m_solution.at(x, p); };
  const int d = across ? x : y;
  int count = 0;
  for (int p = d; p >= 1 && !is_blocked(cell(p)); --p) ++count;
  for (int p = d + 1; p <= kGridSize && !is_blocked(cell(p)); ++p) ++count;
  return count;
}

bool PlaySession::select_cell_at(double x_twips, double y_twips) {
  const auto hit = cell_at(x_twips, y_twips);
  if (!hit || is_blocked(m_player.at(hit->x, hit->y))) return false;
  m_selected_x = hit->x;
  m_selected_y = hit->y;
  m_across = run_length(hit->x, hit->y, true);
  m_down = run_length(hit->x, hit->y, false);
  return true;
}

Placement PlaySession::place_chosen_word() {
  if (m_across == m_down) return Placement::UseDifferentCell;
  if (!on_board(m_selected_x, m_selected_y)) return Placement::Ignored;
  const std::string word = m_chosen;
  const int length = static_cast<int>(word.size());
  bool across = false;
  if (m_across == length) {
    across = true;
  } else if (m_down != length) {
    return Placement::Ignored;
  }

  const auto cell = [&](int k) -> char& {
    return across ? m_player.at(k, m_selected_y) : m_player.at(m_selected_x, k);
  };
  const int d = across ? m_selected_x : m_selected_y;
  int behind = 0;
  for (int p = d; p >= 1 && !is_blocked(cell(p)); --p) ++behind;
  const int start = d - behind + 1;
  if (start + length - 1 > kGridSize) return Placement::Ignored;

  for (int k = 0; k < length; ++k) {
    const char placed = cell(start + k);
    if (!is_free(placed) && placed != word[static_cast<std::size_t>(k)]) return Placement::DoesNotFit;
  }
  for (int k = 0; k < length; ++k) cell(start + k) = word[static_cast<std::size_t>(k)];
  paint_player_board();
  return Placement::Placed;
}

void PlaySession::paint_player_board() {
  for (int y = 1; y <= kGridSize; ++y)
    for (int x = 1; x <= kGridSize; ++x) {
      const char cell = m_player.at(x, y);
      if (is_blocked(cell)) {
        m_board.paint_block(x, y);
      } else if (!is_free(cell)) {
        m_board.paint_letter(x, y, cell);
      }
    }
}

void PlaySession::erase_selected_cell() {
  if (!on_board(m_selected_x, m_selected_y) || is_blocked(m_player.at(m_selected_x, m_selected_y))) return;
  m_player.at(m_selected_x, m_selected_y) = kFreeCell;
  m_board.paint_white_block(m_selected_x, m_selected_y);
}

}  // namespace gridlark

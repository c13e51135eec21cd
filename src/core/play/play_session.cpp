/*
 * Holds the player's grid beside the solution, tracks the selected cell and the lengths of its
 * across and down runs, and applies placements, erasures and reveals to the player's grid before
 * repainting the board. The solution's blocks shape the run lengths, which select_cell works out
 * and caches; place_chosen_word and reveal_word rely on those cached lengths, so a selection must
 * go through select_cell. Cells are addressed from 1 to kGridSize on each side, with (0, 0)
 * meaning no cell is selected.
 */
#include "core/play/play_session.h"

#include "core/play/board_geometry.h"

namespace gridlark {

void PlaySession::set_out() {
  m_player.clear_board();
  for_each_cell([&](int x, int y) {
    // Only the solution's blocks are copied to the player's grid; every other cell stays as
    // clear_board left it.
    if (!is_blocked(m_solution.at(x, y))) return;
    m_board.paint_block(x, y);
    m_player.at(x, y) = kBlockCell;
  });
  // The run lengths are reset too, so until a cell is selected, placing returns UseDifferentCell
  // and revealing returns Ignored.
  clear_selection();
}

void PlaySession::clear_selection() {
  m_selected_x = 0;
  m_selected_y = 0;
  m_across.reset();
  m_down.reset();
}

// Counts non-blocked solution cells from (x, y) back to a block or the edge, then forward from the
// next cell, so the cell itself counts once. E.g. a row open from column 3 to 7 with x = 5: back
// over 5, 4, 3 gives 3, forward over 6, 7 gives 2, length 5.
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
  return hit && select_cell(hit->x, hit->y);
}

bool PlaySession::select_cell(int x, int y) {
  // A cell off the board, or blocked on the player's grid rather than the solution, leaves the
  // selection and run lengths unchanged.
  if (!on_board(x, y) || is_blocked(m_player.at(x, y))) return false;
  m_selected_x = x;
  m_selected_y = y;
  m_across = run_length(x, y, true);
  m_down = run_length(x, y, false);
  return true;
}

bool PlaySession::move_selection(int dx, int dy) {
  if (!on_board(m_selected_x, m_selected_y)) {
    // With no selection, the first cell find_cell reaches that select_cell accepts becomes the
    // selection.
    return find_cell([&](int x, int y) { return select_cell(x, y); }).has_value();
  }
  // Steps past blocked cells in the direction until one can be selected; reaching the edge first
  // leaves the selection where it was.
  for (int x = m_selected_x + dx, y = m_selected_y + dy; on_board(x, y); x += dx, y += dy)
    if (select_cell(x, y)) return true;
  return false;
}

bool PlaySession::jump_to_run(RunJump jump) {
  const auto open = [this](int x, int y) { return on_board(x, y) && !is_blocked(m_solution.at(x, y)); };
  // A run starts at an open cell whose previous neighbour is blocked or off the board and whose
  // next one is open, so a lone open cell never counts as a run.
  const auto starts_run = [&](int x, int y, int dx, int dy) {
    return open(x, y) && !open(x - dx, y - dy) && open(x + dx, y + dy);
  };
  // Walks from the run's first cell to its end, looking for a cell that holds no letter on the
  // player's grid.
  const auto has_empty_cell = [&](int x, int y, int dx, int dy) {
    for (; open(x, y); x += dx, y += dy)
      if (!is_lettered(m_player.at(x, y))) return true;
    return false;
  };
  const auto wanted = [&](int x, int y) {
    switch (jump) {
      case RunJump::NextAcross:
      case RunJump::PreviousAcross:
        return starts_run(x, y, 1, 0);
      case RunJump::NextDown:
      case RunJump::PreviousDown:
        return starts_run(x, y, 0, 1);
      case RunJump::NextWithEmptyCells:
        return (starts_run(x, y, 1, 0) && has_empty_cell(x, y, 1, 0)) ||
               (starts_run(x, y, 0, 1) && has_empty_cell(x, y, 0, 1));
    }
    return false;
  };
  // The cells in the order the jump walks them: row by row, or column by column for down runs.
  const bool by_columns = jump == RunJump::NextDown || jump == RunJump::PreviousDown;
  const int step = jump == RunJump::PreviousAcross || jump == RunJump::PreviousDown ? -1 : 1;
  constexpr int kCells = kGridSize * kGridSize;
  const auto order = [by_columns](int x, int y) { return by_columns ? (x - 1) * kGridSize + y - 1 : (y - 1) * kGridSize + x - 1; };
  // The walk's index is row by row for across jumps and column by column for down ones. With no
  // selection it starts just before index 0 going forward, or just past the last index going back,
  // so k = 1 lands on the first or the last cell.
  const int here = on_board(m_selected_x, m_selected_y) ? order(m_selected_x, m_selected_y) : (step > 0 ? -1 : kCells);
  for (int k = 1; k <= kCells; ++k) {
    // The double modulo wraps a backward step past 0 round to the end of the board; since k
    // reaches kCells, the selected cell itself is tested last.
    const int i = ((here + step * k) % kCells + kCells) % kCells;
    const int x = by_columns ? i / kGridSize + 1 : i % kGridSize + 1;
    const int y = by_columns ? i % kGridSize + 1 : i / kGridSize + 1;
    // The first wanted cell ends the walk; wanted reads the solution's blocks, but select_cell
    // reads the player's grid and can still refuse, giving false.
    if (wanted(x, y)) return select_cell(x, y);
  }
  return false;
}

void PlaySession::restore_player_grid(const Grid& player) {
  for_each_cell([&](int x, int y) {
    // Cells that are empty in the restored grid but not now are painted white first, because
    // paint_player_board paints only blocks and letters and would leave the old letters showing.
    if (is_free(player.at(x, y)) && !is_free(m_player.at(x, y))) m_board.paint_white_block(x, y);
  });
  m_player = player;
  paint_player_board();
}

bool PlaySession::board_full() const {
  // Only cells that hold a letter in the solution must be filled; the board is full when no such
  // cell is found still empty.
  return !find_cell([&](int x, int y) { return is_lettered(m_solution.at(x, y)) && !is_lettered(m_player.at(x, y)); });
}

// A full board with no wrong letter matches every letter of the solution.
bool PlaySession::solved() const { return board_full() && wrong_cells().empty(); }

std::vector<GridPosition> PlaySession::wrong_cells() const {
  std::vector<GridPosition> wrong;
  for_each_cell([&](int x, int y) {
    const char placed = m_player.at(x, y);
    if (is_lettered(placed) && placed != m_solution.at(x, y)) wrong.push_back({x, y});
  });
  return wrong;
}

Reveal PlaySession::reveal_word() {
  // Both run lengths are needed, so a selection is required. The longer run is chosen, and across
  // wins a tie: across 4 and down 6 reveals the down run.
  if (!on_board(m_selected_x, m_selected_y) || !m_across || !m_down) return Reveal::Ignored;
  const bool across = *m_across >= *m_down;
  const auto step = [&](int k) { return across ? GridPosition{k, m_selected_y} : GridPosition{m_selected_x, k}; };
  int first = across ? m_selected_x : m_selected_y;
  // Walks back over the solution's non-blocked cells to the first cell of the run.
  while (first > 1) {
    const GridPosition before = step(first - 1);
    if (is_blocked(m_solution.at(before.x, before.y))) break;
    --first;
  }
  bool changed = false;
  // m_revealed gathers every letter of the run, including ones already in place, so the word can
  // be named even when nothing changes.
  m_revealed.clear();
  for (int k = first; k <= kGridSize; ++k) {
    const GridPosition cell = step(k);
    const char letter = m_solution.at(cell.x, cell.y);
    if (is_blocked(letter)) break;
    if (is_lettered(letter)) m_revealed.push_back(letter);
    // Cells that hold no letter in the solution, or already hold the right one, are skipped; a
    // wrong letter is overwritten.
    if (!is_lettered(letter) || m_player.at(cell.x, cell.y) == letter) continue;
    m_player.at(cell.x, cell.y) = letter;
    changed = true;
  }
  if (!changed) return Reveal::AlreadyInPlace;
  paint_player_board();
  return Reveal::Revealed;
}

Placement PlaySession::place_chosen_word() {
  // Equal lengths, including both empty when nothing is selected, leave the direction unclear, so
  // this is refused before anything else is checked.
  if (m_across == m_down) return Placement::UseDifferentCell;
  if (!on_board(m_selected_x, m_selected_y)) return Placement::Ignored;
  const std::string word = m_chosen;
  const int length = static_cast<int>(word.size());
  bool across = false;
  // The across run is used when its length matches the word, otherwise the down run; a word
  // matching neither is ignored. E.g. across 5, down 3 and a three-letter word: it goes down.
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
  // The run's first cell is found by walking back over the player's grid, not the solution's.
  for (int p = d; p >= 1 && !is_blocked(cell(p)); --p) ++behind;
  const int start = d - behind + 1;
  // Keeps the word from running past the edge of the board.
  if (start + length - 1 > kGridSize) return Placement::Ignored;

  // Every cell is checked before any is written, so a refused word leaves the board untouched; a
  // cell that already holds the same letter is accepted.
  for (int k = 0; k < length; ++k) {
    const char placed = cell(start + k);
    if (!is_free(placed) && placed != word[static_cast<std::size_t>(k)]) return Placement::DoesNotFit;
  }
  for (int k = 0; k < length; ++k) cell(start + k) = word[static_cast<std::size_t>(k)];
  paint_player_board();
  return Placement::Placed;
}

void PlaySession::paint_player_board() {
  // Free cells are not painted, so code that empties a cell paints it white itself, as
  // erase_selected_cell does.
  for_each_cell([&](int x, int y) {
    const char cell = m_player.at(x, y);
    if (is_blocked(cell)) {
      m_board.paint_block(x, y);
    } else if (!is_free(cell)) {
      m_board.paint_letter(x, y, cell);
    }
  });
}

void PlaySession::erase_selected_cell() {
  if (!on_board(m_selected_x, m_selected_y) || is_blocked(m_player.at(m_selected_x, m_selected_y))) return;
  m_player.at(m_selected_x, m_selected_y) = kFreeCell;
  // Only this cell is repainted; there is no full repaint here, unlike placing or revealing.
  m_board.paint_white_block(m_selected_x, m_selected_y);
}

}  // namespace gridlark

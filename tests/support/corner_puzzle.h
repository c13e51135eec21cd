#pragma once
// A small puzzle for play tests: CAT across and CAR down from the corner, ZOO across on
// row 3, every other cell blocked; the list also holds ZOOMS, which has no run.
//   C A T 0
//   A 0 0 0
//   R 0 Z O O 0
// Its list's labels: 0 "   3", 1 CAR, 2 CAT, 3 ZOO, 4 "   5", 5 ZOOMS.

#include <string>
#include <vector>

#include "core/files/puzzle_file.h"
#include "core/files/puzzle_store.h"
#include "core/play/board_geometry.h"
#include "core/play/play_controller.h"
#include "tests/support/grid_text.h"
#include "tests/support/temp_folder.h"

namespace gridlark {

// The grid of the puzzle.
inline Grid corner_grid() {
  std::vector<std::string> rows(20, std::string(20, '0'));
  rows[0] = "CAT00000000000000000";
  rows[1] = "A0000000000000000000";
  rows[2] = "R0ZOO000000000000000";
  return grid_from_text(rows);
}

inline std::string corner_puzzle() { return format_puzzle(corner_grid(), {"CAT", "CAR", "ZOO", "ZOOMS"}); }

// The same grid listing only its three words: "   3", "CAR", "CAT", "ZOO".
inline std::string small_puzzle() { return format_puzzle(corner_grid(), {"CAT", "CAR", "ZOO"}); }

// CAT across and CAR down from the corner, RODE across on row 3, listing just those three:
// RODE is the only word of four letters, CAR then the only one ending with its R, CAT the
// last, so reasoning alone solves it (graded Easy).
inline std::string graded_corner_puzzle() {
  std::vector<std::string> rows(20, std::string(20, '0'));
  rows[0] = "CAT00000000000000000";
  rows[1] = "A0000000000000000000";
  rows[2] = "RODE0000000000000000";
  return format_puzzle(grid_from_text(rows), {"CAT", "CAR", "RODE"});
}

// A play controller over its own board, list and store (in a temporary folder), for the
// tests that drive the play of a small puzzle straight through it.
struct PlayBench {
  // Starts the play of the puzzle with this grid and these words.
  void start(const Grid& grid, const std::vector<std::string>& words) {
    m_solution = grid;
    m_board.wipe();
    const std::string bytes = format_puzzle(grid, words);
    m_play.start_play(read_puzzle(bytes).words, puzzle_digest(bytes));
  }
  // A click in the middle of cell (x, y).
  PlayNews select(int x, int y) { return m_play.press_at(cell_left(x) + 140.0, cell_top(y) + 140.0); }

  TempFolder m_folder;
  PuzzleStore m_store{m_folder.path()};
  Grid m_solution;
  PaintedBoard m_board;
  WordListLabels m_list;
  PlayController m_play{m_solution, m_board, m_list, m_store, kLightYellow};
};

}  // namespace gridlark

#pragma once
// The player's side of a puzzle: the player's board, the selected cell with the lengths of
// its two runs, the chosen word, and the rules for placing a word and erasing a cell.
//
// The session reads the solution grid it is given (its blocks shape the runs) and paints the
// player's board onto the board it is given; both must outlive it.

#include <optional>
#include <string>
#include <vector>

#include "core/play/painted_board.h"
#include "core/puzzle/grid.h"

namespace gridlark {

enum class Reveal {
  Revealed,
  AlreadyInPlace,  // the run already holds the solution's word
  Ignored,         // no cell selected
};

enum class Placement {
  Placed,
  Ignored,           // no cell selected, or no run of the word's length through it
  UseDifferentCell,  // both runs through the selected cell have the same length
  DoesNotFit,        // a letter already placed in the run disagrees with the word
};

// Where a jump of the selection goes: the first cell of the next or previous run of two
// cells or more across (in reading order) or down (column by column), or of the next run,
// either way, that still has an empty cell.
enum class RunJump { NextAcross, PreviousAcross, NextDown, PreviousDown, NextWithEmptyCells };

class PlaySession {
 public:
  PlaySession(const Grid& solution, PaintedBoard& board) : m_solution(solution), m_board(board) {}

  // Empties the player's board, without painting.
  void clear_board() { m_player.clear_board(); }

  // Starts play on the solution as it stands: the player's board holds only its blocks,
  // which are painted, and no cell is selected. The painted board should have been wiped.
  void set_out();

  // Selects the cell under a press at (x, y) twips, unless it is off the board or blocked on
  // the player's board; returns true when a cell was selected.
  bool select_cell_at(double x_twips, double y_twips);
  void clear_selection();

  // The selected cell, (0, 0) when none is.
  [[nodiscard]] int selected_x() const { return m_selected_x; }
  [[nodiscard]] int selected_y() const { return m_selected_y; }
  // The lengths of the runs of the solution's non-blocked cells through the selected cell,
  // across and down; nothing before a cell is selected.
  [[nodiscard]] std::optional<int> across_run_length() const { return m_across; }
  [[nodiscard]] std::optional<int> down_run_length() const { return m_down; }

  void choose_word(std::string word) { m_chosen = std::move(word); }
  [[nodiscard]] const std::string& chosen_word() const { return m_chosen; }

  // Writes the chosen word into the run through the selected cell whose length is the
  // word's (the across run when both are), from the run's first cell, and repaints the
  // player's letters. Refused when both runs have the same length (also when no cell is
  // selected), or when a letter already placed in the run disagrees; ignored when no cell
  // is selected or no run has the word's length.
  Placement place_chosen_word();

  // Empties the selected cell and paints it white; does nothing when no cell is selected or
  // the cell is blocked.
  void erase_selected_cell();

  [[nodiscard]] const Grid& player_grid() const { return m_player; }

  // Puts the board back as it was (a board from this puzzle's history or progress) and
  // repaints it; the selection stays.
  void restore_player_grid(const Grid& player);

  // Selects cell (x, y) as a press on it would; false when it is off the board or blocked.
  bool select_cell(int x, int y);
  // Selects the first cell of the run the jump looks for, from the selected cell (from the
  // board's start when none is) and round the board; false when there is none, and the
  // selection stays.
  bool jump_to_run(RunJump jump);
  // Moves the selection one free cell in the direction (dx, dy), over blocks, and stays
  // where it is when no free cell lies that way before the edge. With no cell selected,
  // selects the first free cell of the board. Returns true when the selection changed.
  bool move_selection(int dx, int dy);

  // True when every letter cell of the solution holds a letter on the player's board.
  [[nodiscard]] bool board_full() const;
  // True when the player's board holds every letter of the solution.
  [[nodiscard]] bool solved() const;
  // The cells whose letter differs from the solution's, row by row.
  [[nodiscard]] std::vector<GridPosition> wrong_cells() const;
  // Writes the solution's word into the run through the selected cell (the longer run;
  // across when both are as long) and repaints the player's letters.
  Reveal reveal_word();
  // The solution's word of the run the last reveal looked at.
  [[nodiscard]] const std::string& revealed_word() const { return m_revealed; }

 private:
  [[nodiscard]] int run_length(int x, int y, bool across) const;
  void paint_player_board();

  const Grid& m_solution;
  PaintedBoard& m_board;
  Grid m_player;
  int m_selected_x = 0;
  int m_selected_y = 0;
  std::optional<int> m_across;
  std::optional<int> m_down;
  std::string m_chosen;
  std::string m_revealed;
};

}  // namespace gridlark

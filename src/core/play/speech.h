#pragma once
// What a screen reader reads of the play and is told as it goes, in the game's language
// (Windows-1252): each cell of the board by name ("C, row 1, column 2", "empty, ...",
// "block, ..."; the selected cell with the lengths of its runs), each label of the word list
// with its state ("CAT, placed", "3 letters, 2 to place"), and an announcement of what the
// last event did ("CAT placed.", "Move undone.", the reason a word was refused).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/play/painted_board.h"
#include "core/play/play_controller.h"
#include "core/play/word_list_labels.h"

namespace gridlark {

struct Speech {
  std::string language_code;
  // The selected cell, 0 when none, and the lengths of its runs.
  int selected_x = 0;
  int selected_y = 0;
  std::optional<int> across_run;
  std::optional<int> down_run;
  bool in_play = false;
  // What the last event did; "" until one is told.
  std::string announcement;
  // Grows with each announcement, so that the same text told twice reads as two.
  std::uint32_t announcements = 0;

  // Follows an event of the play: the selection, and the announcement of what it did (a
  // placed, refused, erased, undone or redone word, a hint, the puzzle solved, a new puzzle
  // set out for play). An event that did nothing leaves the last announcement.
  void follow(const PlayNews& news, const PlayController& play, const PaintedBoard& board);
  // Tells `text`, even when it is the last announcement again.
  void announce(std::string text) {
    announcement = std::move(text);
    ++announcements;
  }

  // The name of cell (x, y) as the board shows it: its letter, "empty" or "block", its row
  // and column, then for each run of two cells or more through it (across, then down) its
  // length, the cell's place in it and its pattern: "A, row 1, column 2, across 3 letters,
  // 2nd, pattern C A blank".
  [[nodiscard]] std::string cell_name(const PaintedBoard& board, int x, int y) const;
  // A label of the word list: the word, with its state; a heading, with how many of its
  // words are left to place; "" for an empty label.
  [[nodiscard]] std::string label_name(const WordLabel& label) const;
  [[nodiscard]] std::string board_name() const;
  [[nodiscard]] std::string word_list_name() const;
};

}  // namespace gridlark

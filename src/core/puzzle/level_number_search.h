#pragma once
// Choosing a puzzle number whose puzzle is of a level. A number names one puzzle on every
// machine, whatever its level; a level is reached by drawing numbers, not by changing what a
// number names.

#include <chrono>
#include <optional>
#include <string_view>

#include "core/puzzle/difficulty.h"
#include "core/puzzle/draw_search.h"
#include "core/puzzle/puzzle_number.h"
#include "core/puzzle/random.h"
#include "core/puzzle/word_choice.h"
#include "core/puzzle/word_list.h"

namespace gridlark {

struct LevelNumberBounds {
  // The search stops after this many numbers, or once this much time has gone by, whichever
  // comes first; at least one number is always drawn. Only the number bound gives the same
  // choice for the same seed on every machine.
  int max_numbers = 200;
  std::chrono::milliseconds max_time{300};
};

struct LevelNumber {
  PuzzleNumber number;
  Difficulty level = Difficulty::Any;  // the level of its puzzle; Any when not graded
  int numbers_tried = 0;
  // The kept number's puzzle as the search built it (search_numbered_draw with the search's
  // word choice), so that it need not be built again; empty when it was not built.
  std::optional<DrawResult> draw;
};

// Draws numbers from kSmallest to kLargestDrawn with `random`, one number per try, and keeps
// the first whose puzzle (search_numbered_draw over `lists`, the lists of `language_code`,
// with the word choice `choice`) is solved by reasoning alone and graded at `level`. With level Any the first number is
// kept without building its puzzle: one draw from `random`, as the game always made. When
// the bounds run out, the number seen nearest the level is kept (graded before not, then the
// earlier). A number whose puzzle cannot be built for want of a word list is kept at once:
// building it again tells the user which list is missing.
LevelNumber search_level_number(Random& random, std::string_view language_code, WordSource& lists,
                                Difficulty level, const LevelNumberBounds& bounds = {},
                                WordChoice choice = WordChoice::Varied);

}  // namespace gridlark

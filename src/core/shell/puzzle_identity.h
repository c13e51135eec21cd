#pragma once
// What names the puzzle in play and the puzzles to come: the puzzle's number and language,
// the level the player chose for new puzzles, the level the puzzle in play was graded at,
// and the captions the window shows for them.

#include <string>
#include <string_view>
#include <vector>

#include "core/puzzle/difficulty.h"
#include "core/puzzle/grid.h"
#include "core/puzzle/puzzle_number.h"
#include "core/puzzle/reasoning_solver.h"

namespace gridlark {

class PuzzleIdentity {
 public:
  // The number of the puzzle being built or in play.
  [[nodiscard]] const PuzzleNumber& number() const { return m_number; }
  void set_number(const PuzzleNumber& number) { m_number = number; }

  // The level new puzzles are drawn at; Any until the player's level is known.
  [[nodiscard]] Difficulty chosen_level() const { return m_chosen; }
  void choose_level(Difficulty level) { m_chosen = level; }

  // Grades the puzzle set out for play by reasoning alone.
  void grade(const Grid& solution, const std::vector<std::string>& words);
  // No puzzle is in play, or it has no words: no level.
  void forget_grade() { m_graded = Difficulty::Any; }
  // The level of the puzzle in play: Easy, Medium or Hard; Any while none is in play or
  // when reasoning alone cannot solve it.
  [[nodiscard]] Difficulty graded_level() const { return m_graded; }

  // The puzzle's number and language for the window ("No 48213 · EN"); "" when it has no
  // number.
  [[nodiscard]] std::string number_caption() const;
  // "Level: Medium" in the language of the code; "" when the puzzle in play has no level.
  [[nodiscard]] std::string level_caption(std::string_view language_code) const;

 private:
  PuzzleNumber m_number = PuzzleNumber::unnumbered("En");
  Difficulty m_chosen = Difficulty::Any;
  Difficulty m_graded = Difficulty::Any;
  ReasoningSolver m_reasoner;
};

}  // namespace gridlark

/*
 * Keeps the puzzle's number, the chosen level and the graded level, and turns them into captions.
 * Grading runs the ReasoningSolver member on the solution and words and keeps only the level it
 * reaches.
 */
#include "core/shell/puzzle_identity.h"

#include "core/shell/menu.h"
#include "core/shell/texts.h"

namespace gridlark {

void PuzzleIdentity::grade(const Grid& solution, const std::vector<std::string>& words) {
  m_graded = m_reasoner.solve(solution, words).level();
}

std::string PuzzleIdentity::number_caption() const {
  return m_number.numbered() ? m_number.label() : std::string();
}

std::string PuzzleIdentity::level_caption(std::string_view language_code) const {
  if (m_graded == Difficulty::Any) return {};
  return text(language_code, Text::LevelCaption) + level_name(language_code, m_graded);
}

}  // namespace gridlark

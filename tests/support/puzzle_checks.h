#pragma once
// Checks that hold for every finished puzzle, as GoogleTest assertions.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/files/word_lists.h"
#include "core/puzzle/grid.h"
#include "core/puzzle/solver.h"
#include "tests/support/finished_puzzle.h"

namespace gridlark {

// Every cell of the board is blocked or lettered.
inline ::testing::AssertionResult board_is_full(const Grid& grid) {
  if (const auto free = find_cell([&](int x, int y) { return is_free(grid.at(x, y)); }))
    return ::testing::AssertionFailure() << "free cell at (" << free->x << ", " << free->y << ")";
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult words_stand_framed(const Grid& grid,
                                                     const std::vector<std::string>& words) {
  for (const auto& word : words)
    if (!word_stands_framed(grid, word))
      return ::testing::AssertionFailure() << "\"" << word << "\" is not whole in the grid";
  return ::testing::AssertionSuccess();
}

// Everything a finished puzzle must hold (see finished_puzzle_problem).
inline ::testing::AssertionResult is_finished_puzzle(const Grid& grid, const std::vector<std::string>& words) {
  const std::string problem = finished_puzzle_problem(grid, words);
  if (problem.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << problem;
}

// Every word is in the game's English lists, and some are words its French lists lack, so that
// the check tells the languages apart.
inline ::testing::AssertionResult english_words(const std::vector<std::string>& words) {
  WordListStore lists(GRIDLARK_DATA);
  int english_only = 0;
  for (const auto& word : words) {
    const int length = static_cast<int>(word.size());
    const WordList* english = lists.load("En", length);
    const WordList* french = lists.load("Fr", length);
    if (english == nullptr || french == nullptr) return ::testing::AssertionFailure() << "no list of " << length;
    if (std::find(english->begin(), english->end(), word) == english->end())
      return ::testing::AssertionFailure() << word << " is no English word";
    if (std::find(french->begin(), french->end(), word) == french->end()) ++english_only;
  }
  if (english_only == 0) return ::testing::AssertionFailure() << "every word is French too";
  return ::testing::AssertionSuccess();
}

}  // namespace gridlark

#pragma once
// Checks that hold for every finished puzzle, as GoogleTest assertions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace gridlark

#pragma once
// Checks that hold for every finished puzzle, shared by the generation tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/puzzle/grid.h"

namespace gridlark {

// Every cell of the board is blocked or lettered.
inline ::testing::AssertionResult board_is_full(const Grid& grid) {
  for (int y = 1; y <= kGridSize; ++y)
    for (int x = 1; x <= kGridSize; ++x)
      if (is_free(grid.at(x, y)))
        return ::testing::AssertionFailure() << "free cell at (" << x << ", " << y << ")";
  return ::testing::AssertionSuccess();
}

// The word stands whole somewhere in the grid, across or down, framed by blocks or the
// border on both ends.
inline bool word_stands_framed(const Grid& grid, const std::string& word) {
  const int length = static_cast<int>(word.size());
  for (const bool across : {true, false}) {
    for (int y = 1; y <= kGridSize; ++y) {
      for (int x = 1; x <= kGridSize; ++x) {
        const auto cell = [&](int k) {
          const int cx = across ? x + k : x;
          const int cy = across ? y : y + k;
          return on_board(cx, cy) ? grid.at(cx, cy) : kBlockCell;
        };
        bool match = is_blocked(cell(-1)) && is_blocked(cell(length));
        for (int k = 0; match && k < length; ++k) match = cell(k) == word[static_cast<std::size_t>(k)];
        if (match) return true;
      }
    }
  }
  return false;
}

inline ::testing::AssertionResult words_stand_framed(const Grid& grid,
                                                     const std::vector<std::string>& words) {
  for (const auto& word : words)
    if (!word_stands_framed(grid, word))
      return ::testing::AssertionFailure() << "\"" << word << "\" is not whole in the grid";
  return ::testing::AssertionSuccess();
}

}  // namespace gridlark

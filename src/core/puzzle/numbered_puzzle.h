#pragma once
// A finished puzzle with its number: what is printed, exported and shared.

#include <string>
#include <vector>

#include "core/puzzle/grid.h"
#include "core/puzzle/puzzle_number.h"

namespace gridlark {

struct NumberedPuzzle {
  Grid solution;                   // every cell lettered or blocked
  std::vector<std::string> words;  // Windows-1252, in any order
  PuzzleNumber number{PuzzleNumber::kSmallest, "En"};
};

}  // namespace gridlark

#pragma once
// What every finished puzzle must hold, checked the same way by the generation, soak and
// fault tests and by the soak tool (gridlark-soak-check).

#include <set>
#include <string>
#include <vector>

#include "core/puzzle/grid.h"
#include "core/puzzle/solver.h"

namespace gridlark {

// What is wrong with a finished grid and its words (the seed and the crossing words, in any
// order); empty when nothing is: every cell is blocked or lettered, no word is listed twice,
// every word stands whole in the grid with a block or the border at both ends, and the seed
// is the one longest word, of 9 to 14 letters.
inline std::string finished_puzzle_problem(const Grid& grid, const std::vector<std::string>& words) {
  if (const auto free = find_cell([&](int x, int y) { return is_free(grid.at(x, y)); }))
    return "free cell at (" + std::to_string(free->x) + ", " + std::to_string(free->y) + ")";
  if (words.empty()) return "no words";
  if (std::set<std::string>(words.begin(), words.end()).size() != words.size()) return "a word is listed twice";
  std::size_t longest = 0;
  int of_longest = 0;
  for (const auto& word : words) {
    if (!word_stands_framed(grid, word)) return "\"" + word + "\" does not stand whole in the grid";
    if (word.size() > longest) {
      longest = word.size();
      of_longest = 0;
    }
    if (word.size() == longest) ++of_longest;
  }
  if (longest < 9 || longest > 14) return "the longest word is not a seed length";
  if (of_longest != 1) return "two words of the seed's length";
  return {};
}

}  // namespace gridlark

// gridlark-soak-check: reads puzzles as gridlark-gen prints them (puzzle files separated by
// one empty line) from standard input and checks each one against what every finished
// puzzle must hold. Prints the number of puzzles and of failures; exits 1 on any failure.

#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/puzzle_file.h"
#include "core/puzzle/grid.h"
#include "core/puzzle/solver.h"
#include "tests/support/finished_puzzle.h"

namespace {

using namespace gridlark;

// What is wrong with one printed puzzle; empty when nothing is.
std::string problem(const std::vector<std::string>& lines) {
  if (lines.size() < 21) return "fewer than 21 lines";
  std::string bytes;
  for (const auto& line : lines) bytes.append(line).append("\r\n");
  for (std::size_t y = 0; y < 20; ++y) {
    if (lines[y].size() != kGridSize) return "row " + std::to_string(y + 1) + " does not have 20 cells";
    if (lines[y].find('\0') != std::string::npos) return "row " + std::to_string(y + 1) + " has an empty cell";
  }
  const std::vector<std::string> words(lines.begin() + 21, lines.end());
  if (lines[20] != " " + std::to_string(words.size()) + " ") return "the count line does not count the words";
  if (words.empty()) return "no words";

  const PuzzleFileContent content = read_puzzle(bytes);
  if (!content.has_grid() || content.words != words) return "does not load back to the same grid and words";
  const Grid grid = grid_from_rows(content.rows);
  for (int y = 1; y <= kGridSize; ++y)
    if (grid.row_text(y) != lines[static_cast<std::size_t>(y - 1)]) return "does not load back to the same grid";

  if (sorted_puzzle_words(words) != words) return "words not sorted by length then character code";
  return finished_puzzle_problem(grid, words);
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  long puzzles = 0;
  long failures = 0;
  std::vector<std::string> lines;
  std::size_t start = 0;
  const auto check = [&] {
    ++puzzles;
    const std::string wrong = problem(lines);
    if (!wrong.empty() && ++failures <= 10) std::cerr << "puzzle " << puzzles << ": " << wrong << '\n';
    lines.clear();
  };
  for (;;) {
    const std::size_t end = input.find("\r\n", start);
    if (end == std::string::npos) {
      if (start != input.size()) {
        std::cerr << "the output does not end with CR LF\n";
        ++failures;
      }
      if (!lines.empty()) check();
      break;
    }
    std::string line = input.substr(start, end - start);
    start = end + 2;
    if (line.empty() && lines.size() >= 21) {
      check();
    } else {
      lines.push_back(std::move(line));
    }
  }
  std::cout << "puzzles " << puzzles << " failures " << failures << '\n';
  return failures == 0 && puzzles > 0 ? 0 : 1;
}

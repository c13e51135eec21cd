#pragma once
// entre.txt, the last finished puzzle: the 20 rows of the solution grid, a count line,
// then the puzzle's words sorted by length and, within a length, by character codes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/puzzle/grid.h"

namespace gridlark {

// A puzzle file larger than this is damaged: it is not read. A real one is about 3 KB.
inline constexpr std::size_t kLargestPuzzleFile = 64 * 1024;

// The words in puzzle-file order: shorter first, equal lengths by character codes.
std::vector<std::string> sorted_puzzle_words(std::vector<std::string> words);

// The bytes of the puzzle file for the grid and its words (sorted here).
std::string format_puzzle(const Grid& grid, std::vector<std::string> words);

// What could be read of a puzzle file. A damaged file yields what stands before the
// damage: fewer than 20 rows when rows are missing, no words when the count line is not a
// number (or is negative) or fewer words follow it than it announces.
struct PuzzleFileContent {
  std::vector<std::string> rows;
  std::optional<std::vector<std::string>> words;
  [[nodiscard]] bool has_grid() const { return rows.size() == kGridSize; }
};
PuzzleFileContent read_puzzle(std::string_view bytes);

// True when the content can be set out as a playable puzzle: 20 rows of 20 cells, each the
// block mark '0' or a printable character, and a word count followed by that many words,
// at least one. A puzzle file that is not is damaged. Whether the words fit the grid is the
// player's business: a word that fits nowhere is refused when it is placed.
bool is_playable(const PuzzleFileContent& content);

// The grid the rows describe: cell (x, y) is character x of row y; a shorter row repeats
// its last character, an empty row leaves its cells free.
Grid grid_from_rows(const std::vector<std::string>& rows);

// A digest of a puzzle file's bytes (64-bit FNV-1a in 16 hexadecimal digits), to tie a file
// of the game's own to the puzzle it belongs to; it tells puzzles apart, it does not guard
// against forgery.
std::string puzzle_digest(std::string_view puzzle_bytes);

}  // namespace gridlark

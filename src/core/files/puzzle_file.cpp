/*
 * Writes and reads entre.txt: the 20 grid rows, the word count and the words in a fixed order.
 * Reading keeps whatever stands before damage, is_playable judges the whole, grid_from_rows builds
 * a grid from rows of any length, and puzzle_digest gives the key other files use to tie
 * themselves to these bytes.
 */
#include "core/files/puzzle_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "core/files/field_reader.h"

namespace gridlark {

std::vector<std::string> sorted_puzzle_words(std::vector<std::string> words) {
  // Stable sort; e.g. {"ab", "c", "aa"} becomes {"c", "aa", "ab"}.
  std::stable_sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;  // char_traits<char> compares as unsigned bytes: character codes
  });
  return words;
}

std::string format_puzzle(const Grid& grid, std::vector<std::string> words) {
  words = sorted_puzzle_words(std::move(words));
  std::string out;
  for (int y = 1; y <= kGridSize; ++y) print_line(out, grid.row_text(y));
  print_number_line(out, static_cast<int>(words.size()));
  for (const auto& word : words) print_line(out, word);
  return out;
}

PuzzleFileContent read_puzzle(std::string_view bytes) {
  PuzzleFileContent content;
  FieldReader reader(bytes);
  while (content.rows.size() < kGridSize) {
    auto row = reader.next();
    if (!row) return content;
    content.rows.push_back(std::move(*row));
  }
  const auto count = reader.next_int16();
  // The count is read as a 16-bit number, so reserve never asks for more than 32767.
  if (!count || *count < 0) return content;
  std::vector<std::string> words;
  words.reserve(static_cast<std::size_t>(*count));
  for (int i = 0; i < *count; ++i) {
    auto word = reader.next();
    if (!word) return content;
    words.push_back(std::move(*word));
  }
  // Words are set only when all announced ones were read.
  content.words = std::move(words);
  return content;
}

namespace {

bool is_cell_character(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Refuses space, control bytes and DEL; bytes above 0x7f pass.
  return byte > 0x20 && byte != 0x7F;
}

}  // namespace

bool is_playable(const PuzzleFileContent& content) {
  if (!content.has_grid() || !content.words || content.words->empty()) return false;
  for (const auto& row : content.rows) {
    if (row.size() != kGridSize) return false;
    for (const char c : row) {
      if (!is_cell_character(c)) return false;
    }
  }
  return true;
}

Grid grid_from_rows(const std::vector<std::string>& rows) {
  Grid grid;
  const int count = std::min<int>(static_cast<int>(rows.size()), kGridSize);
  for (int y = 1; y <= count; ++y) {
    const std::string& row = rows[static_cast<std::size_t>(y - 1)];
    if (row.empty()) continue;
    for (int x = 1; x <= kGridSize; ++x) {
      // Past a row's end the index stays on its last character: row "AB" gives 'A', then 'B' in
      // cells 2 to 20.
      const std::size_t at = std::min(static_cast<std::size_t>(x - 1), row.size() - 1);
      grid.at(x, y) = row[at];
    }
  }
  return grid;
}

std::string puzzle_digest(std::string_view puzzle_bytes) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : puzzle_bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  char out[17];
  // 16 hex digits and the terminator fill the 17 bytes.
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
  return out;
}

}  // namespace gridlark

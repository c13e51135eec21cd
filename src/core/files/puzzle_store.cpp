#include "core/files/puzzle_store.h"

#include "core/files/field_reader.h"
#include "core/files/file_io.h"
#include "core/files/puzzle_file.h"

namespace gridlark {

bool PuzzleStore::save(const Grid& grid, const std::vector<std::string>& words) const {
  return write_file_atomically(puzzle_path(), format_puzzle(grid, words));
}

bool PuzzleStore::exists() const { return file_exists(puzzle_path()); }

std::optional<std::string> PuzzleStore::read() const {
  return read_file(puzzle_path(), kLargestPuzzleFile);
}

void PuzzleStore::mirror_used_words(const std::vector<std::string>& words) const {
  std::string lines;
  for (const auto& word : words) print_line(lines, word);
  write_file_atomically(m_files / kUsedWordsFileName, lines, false);
}

}  // namespace gridlark

#include "core/files/puzzle_store.h"

#include "core/files/field_reader.h"
#include "core/files/file_io.h"
#include "core/files/puzzle_file.h"
#include "core/files/puzzle_number_file.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include <fcntl.h>

namespace gridlark {

bool PuzzleStore::save(const Grid& grid, const std::vector<std::string>& words) const {
  return write_file_atomically(puzzle_path(), format_puzzle(grid, words));
}

bool PuzzleStore::exists() const { return file_exists(puzzle_path()); }

std::optional<std::string> PuzzleStore::read() const {
  return read_file(puzzle_path(), kLargestPuzzleFile);
}

std::optional<std::filesystem::path> PuzzleStore::keep_damaged() const {
  constexpr int kMostCopies = 1000;
  const std::string from = puzzle_path().string();
  for (int n = 1; n <= kMostCopies; ++n) {
    const std::string to = from + ".damaged" + (n == 1 ? "" : "-" + std::to_string(n));
    // A link moves as a link; whatever it points to stays untouched. A name already taken
    // is never replaced.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return to;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) return std::nullopt;
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(to, ec))) continue;
    std::filesystem::rename(from, to, ec);
    if (ec) return std::nullopt;
    return to;
  }
  return std::nullopt;
}

void PuzzleStore::mirror_used_words(const std::vector<std::string>& words) const {
  std::string lines;
  for (const auto& word : words) print_line(lines, word);
  write_file_atomically(m_files / kUsedWordsFileName, lines, false);
}

void PuzzleStore::save_number(const PuzzleNumber& number, std::string_view puzzle_bytes) const {
  write_file_atomically(m_files / kPuzzleNumberFileName, format_puzzle_number_file(number, puzzle_bytes));
}

std::optional<PuzzleNumber> PuzzleStore::read_number(std::string_view puzzle_bytes) const {
  const auto bytes = read_file(m_files / kPuzzleNumberFileName, kLargestPuzzleNumberFile);
  if (!bytes) return std::nullopt;
  return read_puzzle_number_file(*bytes, puzzle_bytes);
}

bool PuzzleStore::save_progress(const Progress& progress, bool durable) const {
  return write_file_atomically(m_files / kProgressFileName, format_progress(progress), durable);
}

std::optional<Progress> PuzzleStore::read_progress(std::string_view puzzle_digest, const Grid& solution) const {
  const auto bytes = read_file(m_files / kProgressFileName, kLargestProgressFile);
  if (!bytes) return std::nullopt;
  return gridlark::read_progress(*bytes, puzzle_digest, solution);
}

std::vector<std::string> PuzzleStore::file_names() {
  return {kPuzzleFileName, kUsedWordsFileName, kPuzzleNumberFileName, kProgressFileName};
}

}  // namespace gridlark

/*
 * Keeps the puzzle's files in the files folder: entre.txt with its number file, the used-words
 * list and the progress file. An unplayable entre.txt is moved aside when read; when that fails,
 * every later puzzle save is refused so the damaged file is never written over.
 */
#include "core/files/puzzle_store.h"

#include "core/files/damaged_file.h"
#include "core/files/field_reader.h"
#include "core/files/file_io.h"
#include "core/files/puzzle_file.h"
#include "core/files/puzzle_number_file.h"

#include <string>

namespace gridlark {

bool PuzzleStore::save(const Grid& grid, const std::vector<std::string>& words, const PuzzleNumber& number) {
  return save(format_puzzle(grid, words), number);
}

bool PuzzleStore::save(std::string_view puzzle_bytes, const PuzzleNumber& number) {
  // entre.txt is written first and the number after, so the digest in numero.txt is of the bytes
  // now on disk; a failed number write does not fail the save.
  if (m_damaged_file_stays || !write_file_atomically(puzzle_path(), puzzle_bytes)) return false;
  save_number(number, puzzle_bytes);
  return true;
}

bool PuzzleStore::exists() const { return file_exists(puzzle_path()); }

std::optional<std::string> PuzzleStore::read() const {
  return read_file(puzzle_path(), kLargestPuzzleFile);
}

std::optional<std::filesystem::path> PuzzleStore::keep_damaged() const { return keep_damaged_file(puzzle_path()); }

std::optional<std::string> PuzzleStore::read_playable() {
  if (!exists()) return std::nullopt;
  std::optional<std::string> bytes = read();
  if (bytes && is_playable(read_puzzle(*bytes))) return bytes;
  // An unreadable or unplayable file is moved aside; when it cannot be, m_damaged_file_stays stops
  // save from writing over it.
  if (!keep_damaged()) m_damaged_file_stays = true;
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
  // Qualified to reach the free function, which this member's name hides.
  return gridlark::read_progress(*bytes, puzzle_digest, solution);
}

std::vector<std::string> PuzzleStore::file_names() {
  return {kPuzzleFileName, kUsedWordsFileName, kPuzzleNumberFileName, kProgressFileName};
}

}  // namespace gridlark

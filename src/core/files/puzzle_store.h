#pragma once
// The files of a puzzle in the files folder: entre.txt, the last finished puzzle, and
// croise.txt, the words of the puzzle being built (the seed first). Both are Windows-1252
// text with CR LF line ends, written whole and replaced atomically.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/puzzle/grid.h"

namespace gridlark {

inline constexpr const char* kPuzzleFileName = "entre.txt";
inline constexpr const char* kUsedWordsFileName = "croise.txt";

class PuzzleStore {
 public:
  explicit PuzzleStore(std::filesystem::path files_folder) : m_files(std::move(files_folder)) {}

  // Saves the finished grid and its words as the last puzzle. Returns false when the file
  // could not be written, in which case the old file is left as it was.
  bool save(const Grid& grid, const std::vector<std::string>& words) const;

  // True when a last puzzle exists.
  [[nodiscard]] bool exists() const;
  // The bytes of the last puzzle; nothing when it cannot be read or is larger than
  // kLargestPuzzleFile.
  [[nodiscard]] std::optional<std::string> read() const;

  // Moves a damaged last puzzle out of the way, never deleting it: entre.txt becomes
  // entre.txt.damaged, or entre.txt.damaged-2, -3 ... when that name is taken. Returns the
  // new path; nothing when no name was free or the folder cannot be changed, in which case
  // entre.txt stays where it is.
  [[nodiscard]] std::optional<std::filesystem::path> keep_damaged() const;

  // Rewrites croise.txt with the words. The words are kept in memory by the generation;
  // the file only mirrors them, so a folder that cannot be written costs nothing but it.
  void mirror_used_words(const std::vector<std::string>& words) const;

  [[nodiscard]] std::filesystem::path puzzle_path() const { return m_files / kPuzzleFileName; }

 private:
  std::filesystem::path m_files;
};

}  // namespace gridlark

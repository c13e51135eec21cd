#pragma once
// The files of a puzzle in the files folder: entre.txt, the last finished puzzle;
// croise.txt, the words of the puzzle being built (the seed first); numero.txt, the number
// of the last puzzle; and gridlark-progress.txt, the player's progress on it. Each is
// written whole and replaced atomically, and read back only up to its size limit.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/progress_file.h"
#include "core/puzzle/grid.h"
#include "core/puzzle/puzzle_number.h"

namespace gridlark {

inline constexpr const char* kPuzzleFileName = "entre.txt";
inline constexpr const char* kUsedWordsFileName = "croise.txt";

class PuzzleStore {
 public:
  explicit PuzzleStore(std::filesystem::path files_folder) : m_files(std::move(files_folder)) {}

  // Saves the finished grid and its words as the last puzzle, and its number beside it.
  // Returns false when the puzzle could not be written, in which case the old file is left
  // as it was; so it is, always, once a damaged file could not be moved aside.
  bool save(const Grid& grid, const std::vector<std::string>& words, const PuzzleNumber& number);
  // The same for a puzzle file's bytes.
  bool save(std::string_view puzzle_bytes, const PuzzleNumber& number);

  // True when a last puzzle exists.
  [[nodiscard]] bool exists() const;
  // The bytes of the last puzzle; nothing when it cannot be read or is larger than
  // kLargestPuzzleFile.
  [[nodiscard]] std::optional<std::string> read() const;
  // The bytes of the last puzzle when it is a playable one (see is_playable); nothing when
  // there is none. A file that is not is moved aside (see keep_damaged), or, when it cannot
  // be, left where it is and never written over.
  [[nodiscard]] std::optional<std::string> read_playable();

  // Moves a damaged last puzzle out of the way, never deleting it: entre.txt becomes
  // entre.txt.damaged, or entre.txt.damaged-2, -3 ... when that name is taken. Returns the
  // new path; nothing when no name was free or the folder cannot be changed, in which case
  // entre.txt stays where it is.
  [[nodiscard]] std::optional<std::filesystem::path> keep_damaged() const;

  // Rewrites croise.txt with the words. The words are kept in memory by the generation;
  // the file only mirrors them, so a folder that cannot be written costs nothing but it.
  void mirror_used_words(const std::vector<std::string>& words) const;

  // Keeps the number of the puzzle whose entre.txt holds `puzzle_bytes`. The number is a
  // convenience beside the puzzle: when it cannot be written the puzzle comes back
  // unnumbered, and nothing else is lost.
  void save_number(const PuzzleNumber& number, std::string_view puzzle_bytes) const;
  // The number kept for the puzzle of `puzzle_bytes`; nothing when numero.txt is missing,
  // damaged, oversized or was written for another puzzle.
  [[nodiscard]] std::optional<PuzzleNumber> read_number(std::string_view puzzle_bytes) const;

  // Keeps the player's progress; `durable` waits for the disk (see write_file_atomically).
  // Returns false when it could not be written.
  bool save_progress(const Progress& progress, bool durable = true) const;
  // The progress kept for the puzzle with this digest and solution; nothing when there is
  // none, or it is damaged, oversized or belongs to another puzzle.
  [[nodiscard]] std::optional<Progress> read_progress(std::string_view puzzle_digest,
                                                      const Grid& solution) const;

  // The names of every file the store keeps, for the clean-up of killed saves.
  [[nodiscard]] static std::vector<std::string> file_names();

  [[nodiscard]] std::filesystem::path puzzle_path() const { return m_files / kPuzzleFileName; }

 private:
  std::filesystem::path m_files;
  bool m_damaged_file_stays = false;  // a damaged entre.txt that could not be moved aside
};

}  // namespace gridlark

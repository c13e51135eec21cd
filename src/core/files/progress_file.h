#pragma once
// The player's progress on the last puzzle, kept in gridlark-progress.txt beside entre.txt:
// the digest of entre.txt's bytes it belongs to, the seconds played, the hints used, the
// word labels coloured as placed and the player's board. ASCII header lines and 20 board
// rows ('.' a free cell, '0' a block, else the Windows-1252 letter), CR LF line ends. A
// paused puzzle has one more header line, "paused=1", after the hints; a file without it is
// a puzzle in play, as every file was before pausing existed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/puzzle_file.h"
#include "core/puzzle/grid.h"

namespace gridlark {

inline constexpr const char* kProgressFileName = "gridlark-progress.txt";
// A progress file is a few hundred bytes; anything larger than this is no progress file.
inline constexpr std::uintmax_t kLargestProgressFile = 64 * 1024;
// The most seconds and hints a progress file holds; the writer keeps larger counts at these,
// so that what it writes the reader always takes back.
inline constexpr std::int64_t kMostProgressSeconds = 1'000'000'000;
inline constexpr int kMostProgressHints = 1'000'000;

struct Progress {
  std::string puzzle_digest;
  Grid player;
  std::int64_t seconds = 0;
  int hints = 0;
  std::vector<int> placed_labels;  // the word labels coloured as placed
  bool paused = false;
};

// The file's bytes for the progress; seconds and hints beyond the most a file holds are
// written as that most.
std::string format_progress(const Progress& progress);

// The progress in the bytes, when they are whole and belong to the puzzle with this digest
// and solution (blocks where its blocks are, nowhere else); nothing otherwise.
std::optional<Progress> read_progress(std::string_view bytes, std::string_view expected_digest,
                                      const Grid& solution);

}  // namespace gridlark

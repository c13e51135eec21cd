#pragma once
// Where gridlark-gen's puzzles go, and in which form: the puzzle-file text (the default),
// ipuz, or a PDF booklet of two pages per puzzle; to standard output or to one file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/puzzle/numbered_puzzle.h"

namespace gridlark {

enum class OutputFormat { Text, Ipuz, Pdf };

// gridlark-gen's exit statuses besides 0.
inline constexpr int kExitBuildFailed = 1;  // a puzzle could not be built (a word list is missing)
inline constexpr int kExitUsage = 2;        // bad arguments
inline constexpr int kExitOutput = 3;       // the output file could not be written

// The most puzzles one PDF booklet takes.
inline constexpr long kLargestBooklet = 10'000;

class PuzzleOutput {
 public:
  PuzzleOutput(OutputFormat format, std::optional<std::filesystem::path> file)
      : m_format(format), m_file(std::move(file)) {}

  // What makes the output impossible before any puzzle is built, for `count` puzzles: a PDF
  // without a file, a file name that is a folder or whose folder does not exist, more ipuz
  // puzzles than one file holds, a booklet too large. Empty when there is nothing wrong.
  [[nodiscard]] std::string problem(long count) const;

  // True when the puzzles of this output need numbers (ipuz and PDF name them).
  [[nodiscard]] bool needs_numbers() const { return m_format != OutputFormat::Text; }

  // Takes a finished puzzle. To standard output it goes at once; to a file, at finish.
  // `number` may be empty for text only.
  void add(const Grid& solution, const std::vector<std::string>& words, const std::optional<PuzzleNumber>& number);

  // Writes the file, if any, whole or not at all; returns 0, or kExitOutput after saying why
  // on standard error (nothing is then left under the file's name).
  int finish();

 private:
  OutputFormat m_format;
  std::optional<std::filesystem::path> m_file;
  std::string m_bytes;  // text or ipuz kept for the file
  std::vector<NumberedPuzzle> m_booklet;
  long m_added = 0;
};

}  // namespace gridlark

#pragma once
// Where gridlark-gen's puzzles go, and in which form: the puzzle-file text (the default),
// ipuz, or a PDF booklet of two pages per puzzle; to standard output or to one file, which
// takes each puzzle as it comes (see ChosenFile for the rule every format follows).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/files/file_io.h"
#include "core/puzzle/numbered_puzzle.h"

namespace gridlark {

enum class OutputFormat { Text, Ipuz, Pdf };

// gridlark-gen's exit statuses besides 0.
inline constexpr int kExitBuildFailed = 1;  // a puzzle could not be built (a word list is unusable)
inline constexpr int kExitUsage = 2;        // bad arguments
inline constexpr int kExitOutput = 3;       // the output file could not be written

// The most puzzles one PDF booklet takes.
inline constexpr long kLargestBooklet = 10'000;

class PdfBooklet;

class PuzzleOutput {
 public:
  PuzzleOutput(OutputFormat format, std::optional<std::filesystem::path> file);
  ~PuzzleOutput();
  PuzzleOutput(const PuzzleOutput&) = delete;
  PuzzleOutput& operator=(const PuzzleOutput&) = delete;

  // What makes the arguments impossible for `count` puzzles, whatever the files: a PDF
  // without a file or without Qt, a booklet too large, more ipuz puzzles than one file
  // holds, an empty file name. Empty when there is nothing wrong.
  [[nodiscard]] std::string argument_problem(long count) const;

  // Opens the file, if any, before the first puzzle is built. Empty when it can be written;
  // otherwise why not (a folder, no such folder, a special file, a link to nothing, a FIFO
  // nobody reads), and nothing was written.
  [[nodiscard]] std::string open(long count);

  // True when the puzzles of this output need numbers (ipuz and PDF name them).
  [[nodiscard]] bool needs_numbers() const { return m_format != OutputFormat::Text; }

  // Writes a finished puzzle at once. `number` may be empty for text only. False when the
  // file could not take it: finish() then says why.
  bool add(const Grid& solution, const std::vector<std::string>& words, const std::optional<PuzzleNumber>& number);

  // Ends the output: a file takes its name now, whole, or nothing is left under it. Returns
  // 0, or kExitOutput after saying why on standard error.
  int finish();

 private:
  OutputFormat m_format;
  std::optional<std::filesystem::path> m_path;
  std::unique_ptr<ChosenFile> m_file;
  std::unique_ptr<PdfBooklet> m_booklet;
  long m_added = 0;
};

}  // namespace gridlark

#include "cli/puzzle_output.h"

#include <iostream>

#include "cli/pdf_booklet.h"
#include "core/files/file_io.h"
#include "core/files/ipuz_format.h"
#include "core/files/puzzle_file.h"

namespace gridlark {

std::string PuzzleOutput::problem(long count) const {
  if (m_format == OutputFormat::Pdf && !pdf_available()) return "this gridlark-gen was built without Qt: no PDF";
  if (m_format == OutputFormat::Pdf && !m_file) return "--format pdf needs --output FILE";
  if (m_format == OutputFormat::Pdf && count > kLargestBooklet)
    return "a PDF booklet takes at most " + std::to_string(kLargestBooklet) + " puzzles";
  if (m_format == OutputFormat::Ipuz && m_file && count > 1)
    return "an ipuz file holds one puzzle: use --count 1 with --output, or no --output";
  if (!m_file) return {};
  std::error_code ec;
  if (m_file->empty()) return "--output needs a file name";
  if (std::filesystem::is_directory(*m_file, ec)) return "cannot write " + m_file->string() + ": it is a folder";
  const auto folder = m_file->has_parent_path() ? m_file->parent_path() : std::filesystem::path(".");
  if (!std::filesystem::is_directory(folder, ec))
    return "cannot write " + m_file->string() + ": no folder " + folder.string();
  return {};
}

void PuzzleOutput::add(const Grid& solution, const std::vector<std::string>& words,
                       const std::optional<PuzzleNumber>& number) {
  std::string bytes;
  switch (m_format) {
    case OutputFormat::Text:
      bytes = format_puzzle(solution, words);
      if (m_added > 0) bytes.insert(0, "\r\n");
      break;
    case OutputFormat::Ipuz:
      bytes = format_ipuz(solution, words, number.value_or(PuzzleNumber(PuzzleNumber::kSmallest, "En")));
      if (m_added > 0) bytes.insert(0, "\n");
      break;
    case OutputFormat::Pdf:
      m_booklet.push_back({solution, words, number.value_or(PuzzleNumber(PuzzleNumber::kSmallest, "En"))});
      break;
  }
  ++m_added;
  if (m_file) {
    m_bytes += bytes;
  } else {
    std::cout << bytes;
  }
}

int PuzzleOutput::finish() {
  std::cout.flush();
  if (!m_file) return std::cout ? 0 : kExitOutput;
  const SaveOutcome outcome = m_format == OutputFormat::Pdf ? write_pdf_booklet(*m_file, m_booklet)
                                                            : save_chosen_file(*m_file, m_bytes);
  switch (outcome) {
    case SaveOutcome::Written:
      return 0;
    case SaveOutcome::IsAFolder:
      std::cerr << "gridlark-gen: cannot write " << m_file->string() << ": it is a folder\n";
      return kExitOutput;
    case SaveOutcome::CannotWrite:
      break;
  }
  std::cerr << "gridlark-gen: cannot write " << m_file->string()
            << ": its folder is missing or read-only, or the disk is full; nothing was written\n";
  return kExitOutput;
}

}  // namespace gridlark

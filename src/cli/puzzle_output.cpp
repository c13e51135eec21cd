/*
 * Turns each finished puzzle into bytes of the chosen format and sends them to standard output, to
 * a ChosenFile, or to a PdfBooklet that writes into that file. Calls go in this order:
 * argument_problem, then open before the first puzzle, then add once per puzzle, then finish. The
 * file is opened in open, filled by add, and settled in finish through ChosenFile::commit. Each
 * failing ChosenFile state becomes the same wording through why_not, whether it shows up at open
 * or at commit.
 */
#include "cli/puzzle_output.h"

#include <iostream>

#include "cli/pdf_booklet.h"
#include "core/files/ipuz_format.h"
#include "core/files/puzzle_file.h"

namespace gridlark {

namespace {

// Why a chosen file cannot be written, as gridlark-gen says it after "cannot write FILE: ".
std::string why_not(SaveOutcome outcome, bool stream, bool link_loop) {
  switch (outcome) {
    case SaveOutcome::Written:
      return {};
    case SaveOutcome::IsAFolder:
      return "it is a folder";
    case SaveOutcome::IsSpecialFile:
      return "it is a special file (a block device, a socket), which is never written or replaced";
    case SaveOutcome::LinkToNothing:
      if (link_loop) return "it is a link that leads round a loop of links, never to a file; nothing is created through it";
      return "it is a link to a file that does not exist; nothing is created through it";
    case SaveOutcome::NoReader:
      return "it is a FIFO that no program reads from";
    case SaveOutcome::CannotWrite:
      break;
  }
  // CannotWrite ends up here. For a device or pipe it means writes stopped partway; for a regular
  // file it means the replacement could not be made.
  return stream ? "the device or pipe stopped taking the puzzles"
                : "its folder is missing or read-only, or the disk is full; nothing was written";
}

}  // namespace

PuzzleOutput::PuzzleOutput(OutputFormat format, std::optional<std::filesystem::path> file)
    : m_format(format), m_path(std::move(file)) {}

// The booklet writes into the file: it goes first.
PuzzleOutput::~PuzzleOutput() { m_booklet.reset(); }

std::string PuzzleOutput::argument_problem(long count) const {
  if (m_format == OutputFormat::Pdf) {
    // The PDF problem is checked first, so a build without PDF support reports that rather than a
    // missing --output.
    if (std::string problem = pdf_problem(); !problem.empty()) return problem;
  }
  if (m_format == OutputFormat::Pdf && !m_path) return "--format pdf needs --output FILE";
  if (m_format == OutputFormat::Pdf && count > kLargestBooklet)
    return "a PDF booklet takes at most " + std::to_string(kLargestBooklet) + " puzzles";
  // Only a named file is limited to one ipuz puzzle; ipuz sent to standard output may hold
  // several.
  if (m_format == OutputFormat::Ipuz && m_path && count > 1)
    return "an ipuz file holds one puzzle: use --count 1 with --output, or no --output";
  if (m_path && m_path->empty()) return "--output needs a file name";
  return {};
}

std::string PuzzleOutput::open(long count) {
  if (!m_path) return {};
  const std::string cannot = "cannot write " + m_path->string() + ": ";
  std::error_code ec;
  // A bare name such as out.txt has no parent path, so the current folder is checked instead.
  const auto folder = m_path->has_parent_path() ? m_path->parent_path() : std::filesystem::path(".");
  if (!std::filesystem::is_directory(folder, ec)) return cannot + "no folder " + folder.string();
  m_file = std::make_unique<ChosenFile>(*m_path);
  // ChosenFile settles in its constructor whether the name can be written; any state but Written
  // is reported here, before a puzzle is built.
  if (m_file->state() != SaveOutcome::Written) return cannot + why_not(m_file->state(), false, m_file->link_loop());
  // If start_pdf_booklet returns null, every later add returns false.
  if (m_format == OutputFormat::Pdf) m_booklet = start_pdf_booklet(*m_file, count);
  return {};
}

bool PuzzleOutput::add(const Grid& solution, const std::vector<std::string>& words,
                       const std::optional<PuzzleNumber>& number) {
  std::string bytes;
  switch (m_format) {
    case OutputFormat::Text:
      bytes = format_puzzle(solution, words);
      // Puzzles after the first are preceded by CR LF in text; ipuz below uses a bare LF.
      if (m_added > 0) bytes.insert(0, "\r\n");
      break;
    case OutputFormat::Ipuz:
      // A missing number falls back to the smallest English number, so ipuz and PDF always get
      // one.
      bytes = format_ipuz(solution, words, number.value_or(PuzzleNumber(PuzzleNumber::kSmallest, "En")));
      if (m_added > 0) bytes.insert(0, "\n");
      break;
    case OutputFormat::Pdf:
      // The PDF case counts the puzzle and returns early, because its bytes go through the booklet
      // rather than m_file or standard output.
      ++m_added;
      return m_booklet && m_booklet->add({solution, words, number.value_or(PuzzleNumber(PuzzleNumber::kSmallest, "En"))});
  }
  ++m_added;
  if (m_file) return m_file->write(bytes);
  std::cout << bytes;
  // False once standard output's stream state has failed.
  return static_cast<bool>(std::cout);
}

int PuzzleOutput::finish() {
  std::cout.flush();
  // Without a file, the only failure left to report is standard output's state after the flush.
  if (!m_file) return std::cout ? 0 : kExitOutput;
  // A booklet that fails to draw is reported only while the file is still writable; if the file
  // itself failed, commit below reports that reason instead.
  if (m_booklet && !m_booklet->finish() && m_file->state() == SaveOutcome::Written) {
    std::cerr << "gridlark-gen: cannot write " << m_path->string() << ": the PDF could not be drawn\n";
    return kExitOutput;
  }
  // The booklet is released before commit, so it is done writing into the file before the file
  // takes its name.
  m_booklet.reset();
  const SaveOutcome outcome = m_file->commit();
  if (outcome == SaveOutcome::Written) return 0;
  std::cerr << "gridlark-gen: cannot write " << m_path->string() << ": " << why_not(outcome, m_file->is_stream(), m_file->link_loop())
            << '\n';
  return kExitOutput;
}

}  // namespace gridlark

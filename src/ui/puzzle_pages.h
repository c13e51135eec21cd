#pragma once
// The paper form of puzzles, one layout for the printer and for PDF files.
//
// Each puzzle takes two pages. Page 1 is the puzzle as fill-in books print it: a title with
// its number and language, the empty board (blocks black, free cells white, thin lines) and
// its words grouped by length under length headings, in columns. Page 2 is the solution: the
// filled board, smaller. Everything is drawn with QPainter as text and lines, so a PDF keeps
// its words as text. The texts of a page are in the puzzle's own language.

#include <filesystem>
#include <string>
#include <vector>

#include <QPageSize>

#include "core/files/file_io.h"
#include "core/puzzle/numbered_puzzle.h"

class QPagedPaintDevice;
class QPainter;

namespace gridlark::ui {

class PuzzlePages {
 public:
  explicit PuzzlePages(std::vector<NumberedPuzzle> puzzles) : m_puzzles(std::move(puzzles)) {}

  [[nodiscard]] int page_count() const { return 2 * static_cast<int>(m_puzzles.size()); }

  // Draws every page onto the device (a QPrinter, a QPdfWriter), fitting each page to the
  // device's page whatever its size; false when the device cannot be painted on or there is
  // no puzzle.
  bool paint_on(QPagedPaintDevice& device) const;

  // Writes the pages as a PDF file at `path` on paper of `page_size`. The file appears whole
  // or not at all: the pages go to a temporary file in the same folder, renamed over `path`
  // once complete; on failure (or with no puzzle) no file is left under either name and an
  // old file at `path` stays as it was.
  [[nodiscard]] SaveOutcome write_pdf(const std::filesystem::path& path,
                                     const QPageSize& page_size) const;

  // The paper of the user's locale: Letter where the locale's paper is Letter, A4 elsewhere
  // and whenever the locale does not say.
  static QPageSize default_page_size();

 private:
  void paint_puzzle_page(QPainter& painter, const QRectF& area, const NumberedPuzzle& puzzle) const;
  void paint_solution_page(QPainter& painter, const QRectF& area, const NumberedPuzzle& puzzle) const;

  std::vector<NumberedPuzzle> m_puzzles;
};

}  // namespace gridlark::ui

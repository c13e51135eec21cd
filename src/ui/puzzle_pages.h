#pragma once
// The paper form of puzzles, one layout for the printer and for PDF files.
//
// Each puzzle takes two pages. Page 1 is the puzzle as fill-in books print it: a title with
// its number and language, the empty board (blocks black, free cells white, thin lines) and
// its words grouped by length under length headings, in columns. Page 2 is the solution: the
// filled board, smaller. Everything is drawn with QPainter as text and lines, so a PDF keeps
// its words as text. The texts of a page are in the puzzle's own language.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QPageSize>

#include "core/files/file_io.h"
#include "core/puzzle/numbered_puzzle.h"

class QPagedPaintDevice;
class QPainter;
class QString;

namespace gridlark::ui {

class PuzzlePages {
 public:
  explicit PuzzlePages(std::vector<NumberedPuzzle> puzzles) : m_puzzles(std::move(puzzles)) {}

  [[nodiscard]] int page_count() const { return 2 * static_cast<int>(m_puzzles.size()); }

  // Draws every page onto the device (a QPrinter, a QPdfWriter), fitting each page to the
  // device's page whatever its size; false when the device cannot be painted on or there is
  // no puzzle.
  bool paint_on(QPagedPaintDevice& device) const;

  // Writes the pages as a PDF file at `path` on paper of `page_size`, by ChosenFile's rule
  // (a file appears whole or not at all, keeping an old file's permissions; a device or a
  // FIFO takes the pages as they come; other special files are left alone). With no puzzle
  // nothing is written and the answer is CannotWrite.
  [[nodiscard]] SaveOutcome write_pdf(const std::filesystem::path& path,
                                     const QPageSize& page_size) const;

  // The paper of the user's locale: Letter where the locale's paper is Letter, A4 elsewhere
  // and whenever the locale does not say.
  static QPageSize default_page_size();

  // Draws one puzzle's two pages, the puzzle then its solution, onto the painter's device,
  // opening a new page first unless `first`. False when a new page cannot be opened.
  static bool paint_puzzle(QPainter& painter, QPagedPaintDevice& device, const NumberedPuzzle& puzzle, bool first);

 private:
  static void paint_puzzle_page(QPainter& painter, const QRectF& area, const NumberedPuzzle& puzzle);
  static void paint_solution_page(QPainter& painter, const QRectF& area, const NumberedPuzzle& puzzle);

  std::vector<NumberedPuzzle> m_puzzles;
};

// A PDF document written into a chosen file puzzle by puzzle, each puzzle's two pages going
// to the file once drawn, so that its memory does not grow with the number of puzzles. The
// file is left to the caller to commit once finish() said yes.
class PdfDocument {
 public:
  // `file` must be open (its state Written) and outlive the document.
  PdfDocument(ChosenFile& file, const QPageSize& page_size, const QString& title);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // Adds the puzzle's two pages; false once anything could not be drawn or written.
  bool add(const NumberedPuzzle& puzzle);
  // Ends the document (a document needs one puzzle at least); false when it could not be
  // ended or something before failed.
  bool finish();

 private:
  struct Parts;
  std::unique_ptr<Parts> m_parts;
  bool m_first = true;
  bool m_good = true;
};

}  // namespace gridlark::ui

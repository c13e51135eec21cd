#pragma once
// The PDF side of gridlark-gen. PDF pages are drawn with the game's paper layout, which needs
// Qt; that drawing lives in a module of its own (gridlark-pdf.so) that gridlark-gen loads only
// when it is asked for PDF, so that text and ipuz never load Qt.

#include <memory>
#include <string>

#include "core/files/file_io.h"
#include "core/puzzle/numbered_puzzle.h"

namespace gridlark {

// One PDF document of two pages per puzzle, on the paper of the user's locale (A4 unless the
// locale's paper is Letter), written into an open chosen file as the puzzles come.
class PdfBooklet {
 public:
  virtual ~PdfBooklet() = default;
  // Adds the puzzle's two pages; false once anything could not be drawn or written.
  virtual bool add(const NumberedPuzzle& puzzle) = 0;
  // Ends the document; the file is then the caller's to commit. False when it could not be
  // ended or something before failed.
  virtual bool finish() = 0;
};

// Empty when PDF can be written; otherwise why not, for the user (no module, or one that
// cannot be loaded). Loads the module on its first call.
std::string pdf_problem();

// A booklet into `file` (open, and outliving the booklet) for `count` puzzles; nullptr when
// PDF cannot be written (see pdf_problem).
std::unique_ptr<PdfBooklet> start_pdf_booklet(ChosenFile& file, long count);

// What the module and gridlark-gen agree on: the module's file name, looked for beside
// gridlark-gen and in ../lib/<multiarch triplet>/gridlark from it, and its one entry point, which returns a new
// booklet the caller owns.
inline constexpr const char* kPdfModuleName = "gridlark-pdf.so";
inline constexpr const char* kPdfModuleEntry = "gridlark_start_pdf_booklet";
using StartPdfBooklet = PdfBooklet*(ChosenFile& file, long count);

}  // namespace gridlark

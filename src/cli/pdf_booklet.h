#pragma once
// The PDF side of gridlark-gen, through the game's paper layout (Qt GUI, drawn offscreen).

#include <memory>

#include "core/files/file_io.h"
#include "core/puzzle/numbered_puzzle.h"

namespace gridlark {

// False when this gridlark-gen was built without Qt and cannot write PDF files.
bool pdf_available();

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

// A booklet into `file` (open, and outliving the booklet) for `count` puzzles; nullptr when
// PDF is not available.
std::unique_ptr<PdfBooklet> start_pdf_booklet(ChosenFile& file, long count);

}  // namespace gridlark

#pragma once
// The PDF side of gridlark-gen, through the game's paper layout (Qt GUI, drawn offscreen).

#include <filesystem>
#include <vector>

#include "core/files/file_io.h"
#include "core/puzzle/numbered_puzzle.h"

namespace gridlark {

// False when this gridlark-gen was built without Qt and cannot write PDF files.
bool pdf_available();

// Writes the puzzles as one PDF, two pages each, on the paper of the user's locale (A4 unless
// the locale's paper is Letter); whole or not at all.
SaveOutcome write_pdf_booklet(const std::filesystem::path& path, const std::vector<NumberedPuzzle>& puzzles);

}  // namespace gridlark

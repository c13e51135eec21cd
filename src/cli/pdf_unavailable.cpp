#include "cli/pdf_booklet.h"

namespace gridlark {

bool pdf_available() { return false; }

SaveOutcome write_pdf_booklet(const std::filesystem::path&, const std::vector<NumberedPuzzle>&) {
  return SaveOutcome::CannotWrite;
}

}  // namespace gridlark

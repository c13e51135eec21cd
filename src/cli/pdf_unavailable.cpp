#include "cli/pdf_booklet.h"

namespace gridlark {

bool pdf_available() { return false; }

std::unique_ptr<PdfBooklet> start_pdf_booklet(ChosenFile& /*file*/, long /*count*/) { return nullptr; }

}  // namespace gridlark

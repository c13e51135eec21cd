#include "cli/pdf_booklet.h"
#include "modules/private_module.h"

namespace gridlark {

namespace {

struct PdfModule {
  StartPdfBooklet* start = nullptr;
  std::string problem;
};

#ifdef GRIDLARK_PDF_MODULE_DIR
// The module beside the program (a build folder) or in ../GRIDLARK_PDF_MODULE_DIR from it (an
// installed copy). Loaded once; never unloaded.
PdfModule load_pdf_module() {
  const PrivateModule loaded = load_private_module(kPdfModuleName, GRIDLARK_PDF_MODULE_DIR, kPdfModuleEntry);
  return {reinterpret_cast<StartPdfBooklet*>(loaded.entry), loaded.problem.empty() ? "" : "no PDF: " + loaded.problem};
}
#else
PdfModule load_pdf_module() { return {nullptr, "this gridlark-gen was built without Qt: no PDF"}; }
#endif

const PdfModule& pdf_module() {
  static const PdfModule module = load_pdf_module();
  return module;
}

}  // namespace

std::string pdf_problem() { return pdf_module().problem; }

std::unique_ptr<PdfBooklet> start_pdf_booklet(ChosenFile& file, long count) {
  if (pdf_module().start == nullptr) return nullptr;
  return std::unique_ptr<PdfBooklet>(pdf_module().start(file, count));
}

}  // namespace gridlark

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "cli/pdf_booklet.h"

namespace gridlark {

namespace {

struct PdfModule {
  StartPdfBooklet* start = nullptr;
  std::string problem;
};

#ifdef GRIDLARK_PDF_MODULE_DIR
// The module beside the program (a build folder) or in ../GRIDLARK_PDF_MODULE_DIR from it (an
// installed copy, from /usr/bin as from /usr/games). Loaded once; never unloaded.
PdfModule load_pdf_module() {
  PdfModule module;
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    module.problem = "no PDF: this program's own folder cannot be found (" + ec.message() + ")";
    return module;
  }
  const std::filesystem::path folder = program.parent_path();
  const std::filesystem::path installed = folder.parent_path() / GRIDLARK_PDF_MODULE_DIR;
  for (const std::filesystem::path& candidate : {folder / kPdfModuleName, installed / kPdfModuleName}) {
    if (!std::filesystem::exists(candidate, ec)) continue;
    void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* why = ::dlerror();
      module.problem = "no PDF: " + candidate.string() + " cannot be loaded: " + (why != nullptr ? why : "unknown");
      return module;
    }
    module.start = reinterpret_cast<StartPdfBooklet*>(::dlsym(handle, kPdfModuleEntry));
    if (module.start == nullptr) module.problem = "no PDF: " + candidate.string() + " is not this program's module";
    return module;
  }
  module.problem = std::string("no PDF: ") + kPdfModuleName + " is missing (looked beside " + program.string() +
                   " and in " + installed.string() + ")";
  return module;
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

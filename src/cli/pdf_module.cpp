// gridlark-pdf.so: the PDF booklets of gridlark-gen, drawn with the game's paper layout on
// Qt GUI. Built with hidden symbols; its one entry point is the C function below.
#include "cli/pdf_booklet.h"

#include <cstdio>
#include <optional>
#include <string>

#include <QGuiApplication>

#include "core/files/cp1252.h"
#include "core/language.h"
#include "ui/puzzle_pages.h"

namespace gridlark {

namespace {

// The offscreen platform's notes (no runtime folder, and the like) are no business of a
// command-line user.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "gridlark-gen: %s\n", qPrintable(message));
}

// Fonts need a GUI application; the generator never shows a window. The document starts
// with the first puzzle, whose name is the title of a booklet of one.
class QtPdfBooklet : public PdfBooklet {
 public:
  QtPdfBooklet(ChosenFile& file, long count)
      : m_previous(install_quiet_handler()), m_app(m_argc, m_argv), m_file(file), m_count(count) {}
  ~QtPdfBooklet() override {
    m_document.reset();
    qInstallMessageHandler(m_previous);
  }
  QtPdfBooklet(const QtPdfBooklet&) = delete;
  QtPdfBooklet& operator=(const QtPdfBooklet&) = delete;

  bool add(const NumberedPuzzle& puzzle) override {
    if (!m_document) {
      // The game's name in the puzzles' language, as the game's own pages give it.
      const std::string name(game_name(puzzle.number.language_code()));
      const std::string title = m_count == 1 ? name + " " + cp1252_to_utf8(puzzle.number.label()) : name;
      m_document.emplace(m_file, ui::PuzzlePages::default_page_size(), QString::fromStdString(title));
    }
    return m_document->add(puzzle) && m_file.state() == SaveOutcome::Written;
  }
  bool finish() override { return m_document && m_document->finish() && m_file.state() == SaveOutcome::Written; }

 private:
  static QtMessageHandler install_quiet_handler() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return qInstallMessageHandler(quiet);
  }

  QtMessageHandler m_previous;
  int m_argc = 1;
  char m_name[13] = "gridlark-gen";
  char* m_argv[2] = {m_name, nullptr};
  QGuiApplication m_app;
  ChosenFile& m_file;
  long m_count;
  std::optional<ui::PdfDocument> m_document;
};

}  // namespace

}  // namespace gridlark

extern "C" __attribute__((visibility("default"))) gridlark::PdfBooklet* gridlark_start_pdf_booklet(
    gridlark::ChosenFile& file, long count) {
  return new gridlark::QtPdfBooklet(file, count);
}

#include "cli/pdf_booklet.h"

#include <cstdio>

#include <QGuiApplication>

#include "ui/puzzle_pages.h"

namespace gridlark {

namespace {

// The offscreen platform's notes (no runtime folder, and the like) are no business of a
// command-line user.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "gridlark-gen: %s\n", qPrintable(message));
}

}  // namespace

bool pdf_available() { return true; }

SaveOutcome write_pdf_booklet(const std::filesystem::path& path, const std::vector<NumberedPuzzle>& puzzles) {
  // Fonts need a GUI application; the generator never shows a window.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QtMessageHandler previous = qInstallMessageHandler(quiet);
  int argc = 1;
  char name[] = "gridlark-gen";
  char* argv[] = {name, nullptr};
  SaveOutcome outcome;
  {
    const QGuiApplication app(argc, argv);
    outcome = ui::PuzzlePages(puzzles).write_pdf(path, ui::PuzzlePages::default_page_size());
  }
  qInstallMessageHandler(previous);
  return outcome;
}

}  // namespace gridlark

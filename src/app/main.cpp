#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

#include "core/version.h"
#include "ui/game_application.h"

namespace {

void describe(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral(
      "Gridlark, a criss-cross fill-in puzzle game in French and English.\n"
      "It builds a puzzle before your eyes; fit every word of its list back into the board.\n"
      "The game's own help is in its Help menu; see also gridlark(6) and gridlark-gen(6)."));
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("Gridlark"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(gridlark::kAppVersion));

  // --help and --version answer before the window's application starts, so that they
  // work where no display is available.
  {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describe(parser);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    (void)parser.parse(arguments);
    if (parser.isSet(version)) {
      std::printf("%s %s\n", "Gridlark", gridlark::kAppVersion);
      return 0;
    }
    if (parser.isSet(help) && !parser.isSet(QStringLiteral("help-all"))) {
      const QCoreApplication names_the_program(argc, argv);
      std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
      return 0;
    }
  }

  QApplication app(argc, argv);
  QCommandLineParser parser;
  describe(parser);
  parser.addHelpOption();
  parser.addVersionOption();
  // Refuses an unknown option (after Qt's own, such as -platform, are taken out).
  parser.process(app);
  return gridlark::ui::run_game(gridlark::ui::desktop_folders());
}

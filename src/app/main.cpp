// Gridlark: the folders, the platform services, the game and its window, then the load
// sequence (on a first run, the licence agreement) before the window is shown.
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>

#include <cstdlib>

#include "core/files/program_folders.h"
#include "core/puzzle/hasard.h"
#include "core/shell/crossword.h"
#include "ui/desktop_browser_launcher.h"
#include "ui/main_window.h"
#include "ui/qt_message_box.h"
#include "ui/qt_shell_host.h"
#include "ui/qt_url_fetcher.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Gridlark"));
  QApplication::setDesktopFileName(QStringLiteral("gridlark"));
  // The window only goes away through Quit, which ends the program itself.
  QApplication::setQuitOnLastWindowClosed(false);

  const std::filesystem::path program =
      gridlark::find_program_folder(QCoreApplication::applicationDirPath().toStdString());
  const auto folders = gridlark::resolve_program_folders(
      program, gridlark::user_data_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
  QApplication::setWindowIcon(QIcon(QString::fromStdString((program / "gridlark.png").string())));

  gridlark::ui::QtMessageBox messages;
  gridlark::ui::QtShellHost shell;
  gridlark::ui::QtUrlFetcher fetcher;
  gridlark::ui::DesktopBrowserLauncher launcher;
  gridlark::Crossword game(folders, messages, gridlark::Hasard::clock_seed());
  game.set_shell(shell);
  game.set_web_services(fetcher, launcher);

  gridlark::ui::MainWindow window(game);  // the start-up timer counts from here
  messages.set_parent(&window);
  shell.set_window(&window);
  game.Form_Load();
  if (game.ended()) return EXIT_SUCCESS;
  window.sync();
  window.show();
  return QApplication::exec();
}

#include "ui/game_application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QEvent>
#include <QSessionManager>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <utility>

#include "core/puzzle/random.h"
#include "core/game.h"
#include "ui/accessibility.h"
#include "ui/application_language.h"
#include "ui/desktop_browser_launcher.h"
#include "ui/main_window.h"
#include "ui/qt_clipboard.h"
#include "ui/qt_message_box.h"
#include "ui/qt_shell_host.h"
#include "ui/qt_url_fetcher.h"

namespace gridlark::ui {

namespace {

// Gives the program its icon once `window` has painted for the first time: decoding the
// picture is no reason to keep the player waiting for the window.
class IconAfterFirstPaint : public QObject {
 public:
  IconAfterFirstPaint(QWidget& window, QString path) : QObject(&window), m_path(std::move(path)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        QApplication::setWindowIcon(QIcon(m_path));
        deleteLater();
      });
    }
    return false;
  }

 private:
  QString m_path;
};

}  // namespace

ProgramFolders desktop_folders() {
  return locate_program_folders(QCoreApplication::applicationDirPath().toStdString(),
                                user_data_folders(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
}

int run_game(const ProgramFolders& folders) {
  QApplication::setApplicationName(QStringLiteral("Gridlark"));
  QApplication::setDesktopFileName(QStringLiteral("gridlark"));
  // The window only goes away through Quit, which ends the program itself.
  QApplication::setQuitOnLastWindowClosed(false);
  install_accessibility();

  QtMessageBox messages;
  QtShellHost shell;
  QtUrlFetcher fetcher;
  DesktopBrowserLauncher launcher;
  QtClipboard clipboard;
  Game game(folders, messages, Random::clock_seed());
  game.set_shell(shell);
  game.set_web_services(fetcher, launcher);
  game.set_clipboard(clipboard);

  // Until a settings file says otherwise, the game speaks the desktop's language, in which
  // the licence agreement of the first start opens.
  ApplicationLanguage language;
  game.settings().set_language_code(desktop_language());
  language.apply(game.language_code());

  MainWindow window(game);
  new IconAfterFirstPaint(window, QString::fromStdString((folders.program / "gridlark.png").string()));
  // The session ending: everything is saved first; the window's close then quits.
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window, [&game](QSessionManager&) { game.save(); });
  messages.set_parent(&window);
  shell.set_window(&window);
  game.load();
  if (game.ended()) return EXIT_SUCCESS;
  language.follow(window, [&game] { return game.language_code(); });
  window.sync();
  window.show_at_remembered_size();  // the start-up timer counts from here
  return QApplication::exec();
}

}  // namespace gridlark::ui

// Runs the real game with its files in a given folder and plays one scripted part, so a
// test can watch the process start, answer and end:
//   gridlark_game_driver FILES_FOLDER refuse      refuses the licence agreement
//   gridlark_game_driver FILES_FOLDER accept-en   chooses English, accepts, then quits
//   gridlark_game_driver FILES_FOLDER close-quit  tries to close the window, then quits
// With "close-quit" the file closed-refused.txt is written when the close was refused.

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <string>

#include "ui/game_application.h"

namespace {

QWidget* find_control(const char* name) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    if (auto* found = top->findChild<QWidget*>(QString::fromLatin1(name))) return found;
  }
  return nullptr;
}

// Clicks the named label-button once it is on screen.
void click_when_shown(const char* name, std::function<void()> then = {}) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, name, then] {
    QWidget* control = find_control(name);
    if (control == nullptr) return;
    timer->stop();
    timer->deleteLater();
    QMetaObject::invokeMethod(control, "clicked");
    if (then) then();
  });
  timer->start(50);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3) return 64;
  const std::filesystem::path files = argv[1];
  const std::string script = argv[2];

  if (script == "refuse") {
    click_when_shown("refuse");
  } else if (script == "accept-en") {
    click_when_shown("command3", [] { click_when_shown("accept", [] { click_when_shown("quit"); }); });
  } else if (script == "close-quit") {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, files] {
      QWidget* quit = find_control("quit");
      if (quit == nullptr) return;
      timer->stop();
      QWidget* window = quit->window();
      window->close();
      if (window->isVisible()) {
        QFile marker(QString::fromStdString((files / "closed-refused.txt").string()));
        marker.open(QIODevice::WriteOnly);
      }
      QMetaObject::invokeMethod(quit, "clicked");
    });
    timer->start(50);
  } else {
    return 64;
  }
  return gridlark::ui::run_game({GRIDLARK_DATA, files});
}

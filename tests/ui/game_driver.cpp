// Runs the real game with its files in a given folder and plays one scripted part, so a
// test can watch the process start, answer and end:
//   gridlark_game_driver FILES_FOLDER refuse      refuses the licence agreement
//   gridlark_game_driver FILES_FOLDER accept      accepts in the language the agreement opens in,
//                         then quits
//   gridlark_game_driver FILES_FOLDER accept-en   chooses English, accepts, then quits
//   gridlark_game_driver FILES_FOLDER close-quit  closes the window (which quits), else quits
//   gridlark_game_driver FILES_FOLDER refuse-late waits 1.5 s in the agreement, then refuses
//   gridlark_game_driver FILES_FOLDER accept-en-finish
//                         chooses English, accepts, waits for the first puzzle to be saved
//                         finished (entre.txt), quits
//   gridlark_game_driver FILES_FOLDER update KIND asks for an update of a local server that
//                         answers KIND (none, endless, chunked, declared, silent), then quits
//   gridlark_game_driver FILES_FOLDER switch-twice accepts the agreement if it shows, switches
//                         the language twice, then quits
//   gridlark_game_driver FILES_FOLDER play     waits for a puzzle restored or started, then quits
//   gridlark_game_driver FILES_FOLDER first-paint  prints the window's size ("size: W H") as its
//                         first paint is done and ends the process there (the start-up benchmark)
//   gridlark_game_driver FILES_FOLDER window   (in the Classic look) once the window shows, prints where it stands
//                         ("window: X Y W H", its frame, or its normal frame when maximised),
//                         its size without the frame ("size: 0 0 W H"), the part the design fills below
//                         the menu bar ("design: X Y W H"), where Quit stands ("quit: X Y W H") and the screen's free area
//                         ("screen: X Y W H"), then quits
// With "close-quit" the file closed-refused.txt is written when the window stayed open. Each
// message shown is written to messages.txt and answered with No or Cancel. Before it quits,
// the driver prints the process's peak memory as "peak memory: N kB".

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/shell/menu.h"
#include "tests/support/hostile_server.h"
#include "ui/game_application.h"
#include "ui/main_window.h"

namespace {

QWidget* find_control(const char* name) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    if (auto* found = top->findChild<QWidget*>(QString::fromLatin1(name))) return found;
  }
  return nullptr;
}

// The game's main window once it is on screen; nullptr before.
gridlark::ui::MainWindow* main_window() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<gridlark::ui::MainWindow*>(top); window != nullptr && window->isVisible()) return window;
  return nullptr;
}

// Runs a command of the game's menus once the main window is on screen, in either look.
void run_when_shown(gridlark::MenuCommand command, std::function<void()> then = {}) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, command, then] {
    gridlark::ui::MainWindow* window = main_window();
    QAction* action = window != nullptr ? window->action_for(command) : nullptr;
    if (action == nullptr) return;
    timer->stop();
    timer->deleteLater();
    action->trigger();
    if (then) then();
  });
  timer->start(50);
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

// Runs `then` once the condition holds, looking every 50 ms.
void when(std::function<bool()> condition, std::function<void()> then) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, condition, then] {
    if (!condition()) return;
    timer->stop();
    timer->deleteLater();
    then();
  });
  timer->start(50);
}

// Writes every message box's text to messages.txt and closes it with its escape answer.
void answer_messages(const std::filesystem::path& files) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [files] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    std::ofstream(files / "messages.txt", std::ios::app) << box->text().toStdString() << "\n";
    box->reject();
  });
  timer->start(50);
}

void print_peak_memory() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmHWM:") {
      long kb = 0;
      status >> kb;
      std::printf("peak memory: %ld kB\n", kb);
      std::fflush(stdout);
      return;
    }
  }
}

// Ends the process once the game's window has painted for the first time.
class FirstPaintExit : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && qobject_cast<gridlark::ui::MainWindow*>(watched) != nullptr && !m_seen) {
      m_seen = true;
      auto* window = static_cast<QWidget*>(watched);
      QTimer::singleShot(0, [window] {
        std::printf("size: %d %d\n", window->width(), window->height());
        std::fflush(stdout);
        ::_exit(0);
      });
    }
    return false;
  }

 private:
  bool m_seen = false;
};

void print_peak_memory_and_quit() {
  print_peak_memory();
  run_when_shown(gridlark::MenuCommand::Quit);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3 && argc != 4) return 64;
  const std::filesystem::path files = argv[1];
  const std::string script = argv[2];
  const std::string kind = argc == 4 ? argv[3] : "";
  answer_messages(files);
  std::unique_ptr<gridlark::HostileServer> server;

  if (script == "refuse") {
    click_when_shown("refuse");
  } else if (script == "accept") {
    click_when_shown("accept", [] { run_when_shown(gridlark::MenuCommand::Quit); });
  } else if (script == "accept-en") {
    click_when_shown("to_english", [] { click_when_shown("accept", [] { run_when_shown(gridlark::MenuCommand::Quit); }); });
  } else if (script == "close-quit") {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, files] {
      gridlark::ui::MainWindow* window = main_window();
      if (window == nullptr || window->action_for(gridlark::MenuCommand::Quit) == nullptr) return;
      timer->stop();
      window->close();
      if (window->isVisible()) {
        QFile marker(QString::fromStdString((files / "closed-refused.txt").string()));
        marker.open(QIODevice::WriteOnly);
      }
      window->action_for(gridlark::MenuCommand::Quit)->trigger();
    });
    timer->start(50);
  } else if (script == "refuse-late") {
    when([] { return find_control("refuse") != nullptr; }, [] {
      QTimer::singleShot(1500, [] { click_when_shown("refuse"); });
    });
  } else if (script == "accept-en-finish") {
    click_when_shown("to_english", [files] {
      click_when_shown("accept", [files] {
        when([files] { return std::filesystem::exists(files / "entre.txt"); }, print_peak_memory_and_quit);
      });
    });
  } else if (script == "update") {
    using gridlark::Hostility;
    const std::map<std::string, Hostility> kinds = {
        {"none", Hostility::None},
        {"endless", Hostility::EndlessPlain},
        {"chunked", Hostility::EndlessChunked},
        {"declared", Hostility::DeclaredTwoGigabytes},
        {"silent", Hostility::DeclaredThenSilent}};
    if (kinds.count(kind) == 0) return 64;
    server = std::make_unique<gridlark::HostileServer>(kinds.at(kind));
    std::ofstream(files / "webid.txt") << "\"" << server->url() << "\"\r\n\"" << server->url()
                                       << "\"\r\n";
    run_when_shown(gridlark::MenuCommand::CheckForUpdates, print_peak_memory_and_quit);
  } else if (script == "switch-twice") {
    // Settings that cannot be read call for the agreement first.
    when([] { return find_control("accept") != nullptr || main_window() != nullptr; },
         [] {
           if (find_control("accept") != nullptr) click_when_shown("accept");
           run_when_shown(gridlark::MenuCommand::French, [] {
             run_when_shown(gridlark::MenuCommand::English, print_peak_memory_and_quit);
           });
         });
  } else if (script == "window") {
    when([] { return find_control("quit") != nullptr; }, [] {
      QWidget* quit = find_control("quit");
      QWidget* window = quit->window();
      // A maximised window is made normal first: its normal size must fit too. What the
      // window does about its new state comes before the printing.
      if (window->isMaximized()) window->showNormal();
      // The desktop hands the normal geometry back a moment later: the print waits until the
      // window is normal and inside its screen, or until that has had ten seconds to happen
      // (the test then reports where it is).
      auto waited = std::make_shared<QElapsedTimer>();
      waited->start();
      const auto settled = [window, waited] {
        const bool inside = window->screen() != nullptr &&
                            window->screen()->availableGeometry().contains(window->frameGeometry());
        return (!window->isMaximized() && inside) || waited->hasExpired(10000);
      };
      when(settled, [quit, window] {
        const auto print = [](const char* what, const QRect& r) {
          std::printf("%s: %d %d %d %d\n", what, r.x(), r.y(), r.width(), r.height());
        };
        const QRect frame = window->frameGeometry();
        print("window", frame);
        print("size", QRect(QPoint(0, 0), window->size()));
        if (const auto* main_window = qobject_cast<gridlark::ui::MainWindow*>(window))
          print("design", main_window->design_rect());
        print("quit", QRect(quit->mapToGlobal(QPoint(0, 0)), quit->size()));
        print("screen", window->screen()->availableGeometry());
        std::fflush(stdout);
        QMetaObject::invokeMethod(quit, "clicked");
      });
    });
  } else if (script == "first-paint") {
    app.installEventFilter(new FirstPaintExit(&app));
  } else if (script == "play") {
    when([files] {
      QWidget* word = find_control("word_1");
      const auto* list = qobject_cast<QListWidget*>(find_control("modern_word_list"));
      return std::filesystem::exists(files / "croise.txt") ||
             (word != nullptr && !word->property("text").toString().isEmpty()) || (list != nullptr && list->count() > 0);
    }, print_peak_memory_and_quit);
  } else {
    return 64;
  }
  return gridlark::ui::run_game({GRIDLARK_DATA, files});
}

// The window's share of the puzzle of the day and the record: the Ctrl+D shortcut reaches
// the game and the window says whose day the puzzle is, Statistics opens its window over the
// record, and Copy result puts the solve on the desktop's clipboard.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>

#include "core/files/file_io.h"
#include "core/game.h"
#include "core/play/board_geometry.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"
#include "ui/main_window.h"
#include "ui/qt_clipboard.h"
#include "ui/statistics_window.h"
#include "ui/text.h"

namespace gridlark::ui {
namespace {

// Before loading, the fixture writes a settings file that chooses English and the Classic look,
// fixes today's date at 2025-03-15 so the day's puzzle is known, and hands the game the desktop
// clipboard. The window is synced and shown so the tests can check what is visible.
class DailyWindow : public ::testing::Test {
 protected:
  DailyWindow() {
    write_file_atomically(files.path() / "grilmo.ini", "[Settings]\r\nText language=En\r\nLook=Classic\r\n");
    game.set_date_source([] { return CalendarDate{2025, 3, 15}; });
    game.set_clipboard(clipboard);
    game.load();
    window.sync();
    window.show();
  }
  // Finds a window action by its exact caption; a changed caption fails the test here with the
  // caption named, and the caller gets null.
  QAction* action(const QString& caption) {
    for (QAction* candidate : window.actions())
      if (candidate->text() == caption) return candidate;
    ADD_FAILURE() << caption.toStdString();
    return nullptr;
  }
  void run_ticks() {
    while (game.view().turn_timer_running) game.tick();
    window.sync();
  }

  TempFolder files;
  RecordingMessages messages;
  QtClipboard clipboard;
  // Members are built in declaration order, so the folder, the messages and the clipboard exist
  // before the game that uses them, and the game exists before the window.
  Game game{ProgramFolders{GRIDLARK_DATA, files.path()}, messages, 7};
  MainWindow window{game};
};

TEST_F(DailyWindow, CtrlDOpensTheDaysPuzzleAndTheWindowSaysWhichDay) {
  QAction* daily = action(QStringLiteral("Puzzle of the day"));
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(daily->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
  daily->trigger();
  run_ticks();
  ASSERT_EQ(game.daily_day(), (CalendarDate{2025, 3, 15}));
  auto* caption = window.findChild<QLabel*>(QStringLiteral("daily"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), QStringLiteral("Puzzle of the day 2025-03-15"));
  EXPECT_TRUE(caption->isVisible());
  // The day's caption must not overlap the clock label.
  EXPECT_FALSE(caption->geometry().intersects(window.findChild<QLabel*>(QStringLiteral("clock"))->geometry()));
  game.start_puzzle();
  window.sync();
  // Starting another puzzle empties the caption once the window syncs.
  EXPECT_EQ(caption->text(), QString());
}

TEST_F(DailyWindow, StatisticsOpensOverTheRecordAndEscapeClosesIt) {
  write_file_atomically(files.path() / "entre.txt", graded_corner_puzzle());
  game.restore_puzzle();
  window.sync();
  QAction* statistics = action(QStringLiteral("Statistics…"));
  ASSERT_NE(statistics, nullptr);
  statistics->trigger();
  auto* opened = window.findChild<StatisticsWindow*>(QStringLiteral("statistics"));
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(opened->isVisible());
  EXPECT_TRUE(opened->isModal());
  ASSERT_NE(opened->figures(), nullptr);
  // graded_level counts from 1 for Easy, so Easy is row 0 of the figures table, Medium row 1 and
  // Hard row 2.
  const int row = static_cast<int>(game.identity().graded_level()) - 1;  // Easy, Medium, Hard
  ASSERT_GE(row, 0);
  EXPECT_EQ(opened->figures()->item(row, 0)->text(), QStringLiteral("1")) << "the puzzle in play, started";
  EXPECT_EQ(opened->empty_state()->text(), QStringLiteral("No puzzle solved yet: your solve times will be charted here."));
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(opened, &escape);
  EXPECT_FALSE(opened->isVisible());
}

TEST_F(DailyWindow, CopyResultPutsTheSolveOnTheClipboard) {
  write_file_atomically(files.path() / "entre.txt", graded_corner_puzzle());
  game.restore_puzzle();
  // Seeding the clipboard with other text shows that Copy result really replaced it.
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  const auto reveal = [&](int x, int y) {
    // Presses a point 140 units past the top-left corner of cell (x, y), then reveals a word; the
    // three reveals solve the corner puzzle, so the result reports 3 hints.
    game.press_at(1, cell_left(x) + 140.0, cell_top(y) + 140.0);
    game.run_menu_command(MenuCommand::RevealWord);
  };
  reveal(1, 1);
  reveal(1, 3);
  reveal(1, 2);
  ASSERT_TRUE(game.play().solved());
  window.sync();
  // Cleared so that the last check shows that copying put up no message.
  messages.shown.clear();
  QAction* copy = action(QStringLiteral("Copy result"));
  ASSERT_NE(copy, nullptr);
  copy->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("Gridlark EN \u00B7 ") + to_qstring(level_name("En", game.identity().graded_level())) +
                QStringLiteral(" \u00B7 0:00 \u00B7 3 hints"));
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace gridlark::ui

// A whole puzzle played in the window from the keyboard and the board's menu, to the
// message that it is solved.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/files/file_io.h"
#include "core/game.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"
#include "ui/main_window.h"

namespace gridlark::ui {
namespace {

// Both events are delivered synchronously through sendEvent, so the game state has changed by the
// time this returns.
void send_key(QWidget* target, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

// Only lowercase a to z map correctly: the key code is Key_A plus the letter's offset, and the
// event text is the letter itself.
void type(QWidget* target, const char* letters) {
  for (const char* c = letters; *c != '\0'; ++c)
    send_key(target, Qt::Key_A + (*c - 'a'), QString(QChar::fromLatin1(*c)));
}

// Searches only the actions added directly to the window and returns the first one whose caption
// matches exactly, or nullptr.
QAction* action_named(QWidget& window, const QString& caption) {
  for (QAction* action : window.actions())
    if (action->text() == caption) return action;
  return nullptr;
}

// In both looks: the Classic one says it in a box, the Modern one in its solved panel.
TEST(PlayFromKeys, AWholePuzzleEndsWithTheSolvedMessageAndTheMenuUndoesIt) {
  // Each look gets a fresh folder, message recorder, game and window, so the two passes share no
  // state.
  for (const MenuCommand look : {MenuCommand::ClassicLook, MenuCommand::ModernLook}) {
    SCOPED_TRACE(look == MenuCommand::ClassicLook ? "Classic" : "Modern");
    TempFolder files;
    RecordingMessages messages;
    Game game{ProgramFolders{GRIDLARK_DATA, files.path()}, messages, 7};
    game.load();
    while (game.language_code() != "En") game.switch_language();
    game.run_menu_command(look);
    const bool classic = look == MenuCommand::ClassicLook;
    MainWindow window{game};
    // The corner puzzle is written into the game's file folder before restore_puzzle, and sync
    // follows so the window shows the restored board.
    write_file_atomically(files.path() / "entre.txt", corner_puzzle());
    game.restore_puzzle();
    window.sync();

    send_key(&window, Qt::Key_Right);  // the first free cell, (1, 1)
    send_key(&window, Qt::Key_Right);
    type(&window, "cat");
    send_key(&window, Qt::Key_Return);
    send_key(&window, Qt::Key_Left);
    send_key(&window, Qt::Key_Down);  // (1, 2): CAR down
    type(&window, "c");
    send_key(&window, Qt::Key_Return);
    send_key(&window, Qt::Key_Down);
    send_key(&window, Qt::Key_Right);  // over the block to (3, 3)
    type(&window, "z");
    send_key(&window, Qt::Key_Tab);    // ZOO again: ZOOMS has no run here, CAT and CAR are placed
    send_key(&window, Qt::Key_Backtab);
    send_key(&window, Qt::Key_Escape);
    type(&window, "z");
    send_key(&window, Qt::Key_Enter);

    if (classic) {
      // A regex of 0:0[0-9] allows any time from 0:00 to 0:09, because the play takes a few real
      // seconds at most.
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_THAT(messages.shown[0].text, ::testing::MatchesRegex("Well done! Puzzle solved in 0:0[0-9]\\. Hints used: 0\\."));
    } else {
      EXPECT_TRUE(messages.shown.empty()) << "the solved panel, not a box";
      QWidget* panel = window.findChild<QWidget*>(QStringLiteral("solved_panel"));
      ASSERT_NE(panel, nullptr);
      EXPECT_TRUE(panel->isVisibleTo(&window));
    }
    EXPECT_TRUE(game.play().solved());
    EXPECT_THAT(window.findChild<QLabel*>(QStringLiteral("clock"))->text().toStdString(),
                ::testing::MatchesRegex("0:0[0-9]"));

    // Undo and redo are found by caption, and their shortcuts are checked. Redo must carry exactly
    // two shortcuts, in this order.
    QAction* undo = action_named(window, QStringLiteral("Undo"));
    QAction* redo = action_named(window, QStringLiteral("Redo"));
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    EXPECT_EQ(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_THAT(redo->shortcuts(), ::testing::ElementsAre(QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                                          QKeySequence(QStringLiteral("Ctrl+Y"))));
    ASSERT_NE(action_named(window, QStringLiteral("Check")), nullptr);
    ASSERT_NE(action_named(window, QStringLiteral("Reveal word")), nullptr);
    // Undo takes the puzzle back out of its solved state and leaves cell (3, 3) painted
    // WhiteBlock.
    undo->trigger();
    EXPECT_FALSE(game.play().solved());
    EXPECT_EQ(game.view().board.paint(3, 3), CellPaint::WhiteBlock);
    redo->trigger();
    EXPECT_TRUE(game.play().solved());
    // Solving again through redo shows a second box in the Classic look and still none in the
    // Modern one.
    EXPECT_EQ(messages.shown.size(), classic ? 2u : 0u);
  }
}

}  // namespace
}  // namespace gridlark::ui

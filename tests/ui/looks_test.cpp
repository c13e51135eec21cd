// The two looks of the main window: the Modern look shows the same game as the Classic
// design, the switch between them keeps the play as it was, a press on the Modern board
// selects the cell under it at any size, its word list chooses and places words, and its
// colours read well in both schemes and follow the desktop.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <string>

#include "core/files/file_io.h"
#include "core/game.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"
#include "ui/board_widget.h"
#include "ui/desktop_scheme.h"
#include "ui/main_window.h"
#include "ui/modern_board.h"
#include "ui/modern_colours.h"
#include "ui/modern_look.h"
#include "ui/modern_word_list.h"
#include "ui/text.h"

namespace gridlark::ui {
namespace {

// Builds the event at a point in the target's own coordinates, with its screen position mapped
// from there; a release reports no button still held, a press holds the left one. sendEvent
// delivers it at once, so its effect can be checked as soon as this returns.
void send_mouse(QWidget* target, QEvent::Type type, QPointF at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// A game over the real word lists, its files in a fresh folder, loaded with the settings
// given, and its window on screen.
struct LookHarness {
  // The settings are appended after the English language line. With nothing appended the game
  // starts in its default Modern look, and "Look=Classic\r\n" picks the other one. The file must
  // exist before load reads it, and the window is synced before it shows so that it opens on the
  // loaded state.
  explicit LookHarness(const std::string& settings = "") {
    write_file_atomically(files.path() / "grilmo.ini", "[Settings]\r\nText language=En\r\n" + settings);
    game.load();
    window.sync();
    window.show();
  }
  // The puzzle goes through the same file the game restores from. The sync afterwards carries the
  // restored view into the widgets, as every change made on the game directly needs before the
  // window is checked.
  void load_small_puzzle(const std::string& puzzle = small_puzzle()) {
    write_file_atomically(files.path() / "entre.txt", puzzle);
    game.restore_puzzle();
    window.sync();
  }
  // An ASSERT failure here ends only this helper, not the calling test, which goes on and triggers
  // nothing.
  void choose(MenuCommand command) {
    QAction* action = window.action_for(command);
    ASSERT_NE(action, nullptr);
    action->trigger();
  }
  // Both lookups give nullptr in the Classic look, where no Modern widgets exist.
  ModernLook* modern() const { return window.findChild<ModernLook*>(); }
  ModernBoard* modern_board() const { return window.findChild<ModernBoard*>(); }
  // The press lands on the centre of the cell's area in the board's own coordinates, so it hits
  // the cell whatever size the window has; a release follows, as a real click gives.
  void press_modern_cell(int x, int y) {
    ModernBoard* board = modern_board();
    const QPointF at = board->cell_area(x, y).center();
    send_mouse(board, QEvent::MouseButtonPress, at);
    send_mouse(board, QEvent::MouseButtonRelease, at);
  }

  // Members are built in this order, so the folder and the message recorder exist before the game
  // that uses them, and the game exists before the window that shows it.
  TempFolder files;
  RecordingMessages messages;
  Game game{ProgramFolders{GRIDLARK_DATA, files.path()}, messages, 7};
  MainWindow window{game};
};

// The word labels and the generate button belong to the Classic design only, so their presence
// tells which look was built.
TEST(Looks, ModernIsTheDefaultAndClassicTheDesignWindow) {
  LookHarness modern;
  EXPECT_EQ(modern.window.look().kind(), Look::Modern);
  ASSERT_NE(modern.modern(), nullptr);
  EXPECT_EQ(modern.window.findChild<QWidget*>(QStringLiteral("word_0")), nullptr) << "no design label";
  EXPECT_NE(modern.window.findChild<QToolBar*>(QStringLiteral("tool_bar")), nullptr);

  LookHarness classic("Look=Classic\r\n");
  EXPECT_EQ(classic.window.look().kind(), Look::Classic);
  EXPECT_EQ(classic.modern(), nullptr);
  EXPECT_NE(classic.window.findChild<QWidget*>(QStringLiteral("word_100")), nullptr);
  EXPECT_NE(classic.window.findChild<QWidget*>(QStringLiteral("generate")), nullptr);
}

// contains() compares the action pointers, so the tool bar must hold the very actions of the
// menus, not copies with the same text.
TEST(Looks, TheToolBarHoldsTheMenusOwnCommandsWithIcons) {
  LookHarness t;
  auto* tools = t.window.findChild<QToolBar*>(QStringLiteral("tool_bar"));
  ASSERT_NE(tools, nullptr);
  for (const MenuCommand command : {MenuCommand::NewPuzzle, MenuCommand::DailyPuzzle, MenuCommand::Undo,
                                    MenuCommand::Redo, MenuCommand::Check, MenuCommand::RevealWord}) {
    QAction* action = t.window.action_for(command);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(tools->actions().contains(action)) << action->text().toStdString();
    EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
  }
  t.choose(MenuCommand::ClassicLook);
  // Going to Classic drops the icons the Modern look set on these shared actions.
  EXPECT_TRUE(t.window.action_for(MenuCommand::NewPuzzle)->icon().isNull()) << "the Classic menus as they were";
}

// A word is placed and a cell selected first, so the switches have a grid, a selection, an undo
// step and a running clock to carry.
TEST(Looks, SwitchingKeepsThePuzzleTheBoardTheSelectionTheClockAndTheHistory) {
  LookHarness t;
  t.load_small_puzzle();
  t.press_modern_cell(2, 1);  // across 3, down 1: CAT goes across
  ASSERT_EQ(t.game.play().selected_x(), 2);
  t.game.choose_word(2);  // CAT
  t.game.place_chosen_word(2);
  t.window.sync();
  // The row is kept as text so that each look can be compared with it after a switch.
  const std::string row = t.game.play().player_grid().row_text(1);
  ASSERT_EQ(row.substr(0, 3), "CAT");
  const std::string clock = t.game.view().clock;

  // The walk ends on Classic, which the check on the "word_2" label below needs, since that label
  // exists only in the Classic design.
  for (const MenuCommand look : {MenuCommand::ClassicLook, MenuCommand::ModernLook, MenuCommand::ClassicLook}) {
    t.choose(look);
    EXPECT_EQ(t.window.look().kind(), look == MenuCommand::ClassicLook ? Look::Classic : Look::Modern);
    EXPECT_EQ(t.game.play().player_grid().row_text(1), row);
    EXPECT_EQ(t.game.play().selected_x(), 2);
    EXPECT_EQ(t.game.play().selected_y(), 1);
    EXPECT_TRUE(t.game.play().can_undo());
    EXPECT_FALSE(t.game.view().clock.empty());
    EXPECT_EQ(t.window.board()->selection(), QPoint(2, 1)) << "the new board shows the selection";
  }
  // The clock texts are compared as strings: the one after the switches must not sort before the
  // one taken before them.
  EXPECT_GE(t.game.view().clock, clock) << "the clock went on";
  EXPECT_EQ(t.window.findChild<QWidget*>(QStringLiteral("word_2"))->property("struck").toBool(), true)
      << "the Classic list shows the placed word";
  // Undo works only if the step recorded before the switches is still in the history.
  t.choose(MenuCommand::Undo);
  EXPECT_NE(t.game.play().player_grid().row_text(1), row) << "the history came through the switches";
}

TEST(Looks, APressOnTheModernBoardSelectsTheCellUnderItAtAnySize) {
  LookHarness t;
  t.load_small_puzzle();
  // The free cells of the corner puzzle, from corner to corner of its runs.
  const QPoint cells[] = {{1, 1}, {3, 1}, {1, 3}, {5, 3}, {2, 1}, {3, 3}};
  // The sizes include a tall, narrow one (900 × 1200), so the square grid must fit both when the
  // width limits it and when the height does.
  for (const QSize size : {QSize(640, 460), QSize(1000, 680), QSize(1700, 1050), QSize(900, 1200)}) {
    t.window.resize(size);
    // Lets the resize and the layout it starts run before the board's cell areas are measured.
    QApplication::processEvents();
    SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
    ModernBoard* board = t.modern_board();
    // The union of the first and last cells' areas is the whole 20 × 20 grid.
    const QRectF grid = board->cell_area(1, 1).united(board->cell_area(20, 20));
    EXPECT_NEAR(grid.width(), grid.height(), 0.5) << "square";
    EXPECT_LE(grid.right(), board->width());
    EXPECT_LE(grid.bottom(), board->height());
    // For a board 600 wide and 400 high, the grid must be at least 0.9 × 400 − 20 = 340 pixels
    // across.
    EXPECT_GE(grid.width(), 0.9 * std::min(board->width(), board->height()) - 20) << "fills its space";
    for (const QPoint cell : cells) {
      t.press_modern_cell(cell.x(), cell.y());
      EXPECT_EQ(QPoint(t.game.play().selected_x(), t.game.play().selected_y()), cell);
      // A point one pixel inside a cell's top-left corner must map back to the same cell, which
      // tests the edges of a cell and not only its centre.
      EXPECT_EQ(board->cell_at(board->cell_area(cell.x(), cell.y()).topLeft() + QPointF(1, 1)), cell);
    }
  }
}

TEST(Looks, TheModernListChoosesAndPlacesAndSaysWhatItsHeadingsMean) {
  LookHarness t;
  t.load_small_puzzle(corner_puzzle());
  ModernWordList* list = t.window.findChild<ModernWordList*>();
  ASSERT_NE(list, nullptr);
  // Labels: 0 "   3", 1 CAR, 2 CAT, 3 ZOO, 4 "   5", 5 ZOOMS.
  EXPECT_EQ(list->item_of_label(0)->text(), QStringLiteral("3 letters \u00B7 3 to place"));
  EXPECT_EQ(list->item_of_label(4)->text(), QStringLiteral("5 letters \u00B7 1 to place"));
  EXPECT_EQ(list->item_of_label(2)->text(), QStringLiteral("CAT"));
  const QFont word_font = list->item_of_label(1)->font();
  EXPECT_EQ(list->item_of_label(5)->font().pointSizeF(), word_font.pointSizeF()) << "one size for every word";

  // The cell is selected first so that the word chosen next has a run to be placed in.
  t.press_modern_cell(2, 1);
  const auto rect_of = [list](int label) { return list->visualItemRect(list->item_of_label(label)); };
  // visualItemRect gives the item in the viewport's coordinates, which is why the events go to the
  // viewport and not to the list itself.
  send_mouse(list->viewport(), QEvent::MouseButtonPress, rect_of(2).center());
  send_mouse(list->viewport(), QEvent::MouseButtonRelease, rect_of(2).center());
  EXPECT_EQ(t.game.play().chosen_word(), "CAT");
  EXPECT_TRUE(list->item_of_label(2)->isSelected()) << "the chosen word is highlighted";
  // The double-click is sent on its own, with no press before it, so it must place the chosen word
  // by itself.
  QMouseEvent twice(QEvent::MouseButtonDblClick, rect_of(2).center(), list->viewport()->mapToGlobal(rect_of(2).center()),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &twice);
  EXPECT_EQ(t.game.play().player_grid().row_text(1).substr(0, 3), "CAT");
  EXPECT_TRUE(list->item_of_label(2)->font().strikeOut()) << "placed: struck through";
  EXPECT_EQ(list->item_of_label(0)->text(), QStringLiteral("3 letters \u00B7 2 to place"));

  // The same list object is read again after the switch of language, so the headings must be
  // rewritten in place.
  t.choose(MenuCommand::French);
  EXPECT_EQ(list->item_of_label(0)->text(), QStringLiteral("3 lettres \u00B7 2 \u00E0 placer"));
  EXPECT_EQ(t.window.findChild<QLabel*>(QStringLiteral("runs"))->text(),
            QStringLiteral("Horizontal 3   \u00B7   Vertical 1"));
}

TEST(Looks, AScreenReaderFindsTheModernBoardAsATableAndTheListsWords) {
  LookHarness t;
  t.load_small_puzzle();
  t.press_modern_cell(2, 1);
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(t.modern_board());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->role(), QAccessible::Table);
  EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("Board"));
  // One accessible child for each cell of the 20 × 20 board.
  EXPECT_EQ(board->childCount(), 400);
  // Child 1 is the selected cell (2, 1) when the children run row by row from 0: (1 − 1) × 20 + (2
  // − 1) = 1, which the checks on "row 1" and on its selected state confirm.
  QAccessibleInterface* cell = board->child(1);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->text(QAccessible::Name).contains(QStringLiteral("row 1"))) << cell->text(QAccessible::Name).toStdString();
  EXPECT_TRUE(cell->state().selected) << "the selected cell";
  // The cell's accessible rectangle is in screen coordinates, so it is the scaled cell rectangle
  // moved by the board's place on screen.
  EXPECT_EQ(cell->rect(), QRect(t.modern_board()->mapToGlobal(t.modern_board()->scaled_cell_rect(2, 1).topLeft()),
                                t.modern_board()->scaled_cell_rect(2, 1).size()))
      << "where the cell is drawn";
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&t.window);
  // The window's focus child is the selected cell itself, so a screen reader follows the place
  // where typing goes.
  ASSERT_NE(frame->focusChild(), nullptr);
  EXPECT_EQ(frame->focusChild()->text(QAccessible::Name), cell->text(QAccessible::Name)) << "the keyboard plays there";

  ModernWordList* list = t.window.findChild<ModernWordList*>();
  QAccessibleInterface* words = QAccessible::queryAccessibleInterface(list);
  ASSERT_NE(words, nullptr);
  EXPECT_EQ(words->role(), QAccessible::List);
  EXPECT_EQ(words->text(QAccessible::Name), QStringLiteral("Words"));
  // The word is placed through the game, and the sync carries the change into the list's
  // accessible texts.
  t.game.choose_word(2);
  t.game.place_chosen_word(2);
  t.window.sync();
  EXPECT_EQ(list->item_of_label(2)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("CAT, 3 letters, placed"));
  EXPECT_EQ(list->item_of_label(0)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("3 letters, 2 to place"));
}

TEST(Looks, TheKeyboardReachesTheWordListBrowsesItAndChoosesFromIt) {
  for (const char* settings : {"", "Look=Classic\r\n"}) {
    // An empty settings string runs the Modern look, and the other one Classic.
    SCOPED_TRACE(*settings == 0 ? "Modern" : "Classic");
    LookHarness t(settings);
    t.load_small_puzzle();  // labels: the heading, CAR, CAT, ZOO
    // Key clicks reach the focus widget only when the window is active, so the test waits for that
    // before typing.
    QApplication::setActiveWindow(&t.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.window));
    t.window.setFocus();
    // A label counts as chosen when the game's view draws its border.
    const auto chosen = [&t](int label) { return t.game.view().word_list.labels()[static_cast<std::size_t>(label)].border; };
    // Reads the accessible name of the item under the keyboard cursor in whatever widget holds the
    // focus, or an empty string when there is none.
    const auto under_cursor = [] {
      QAccessibleInterface* list = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
      QAccessibleInterface* item = list == nullptr ? nullptr : list->focusChild();
      return item == nullptr ? QString() : item->text(QAccessible::Name);
    };

    QTest::keyClick(&t.window, Qt::Key_F6);
    ASSERT_NE(QApplication::focusWidget(), &t.window) << "F6 moves the keyboard to the list";
    EXPECT_EQ(under_cursor(), QStringLiteral("CAR, 3 letters, to place")) << "the first word left to place";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(under_cursor(), QStringLiteral("CAT, 3 letters, to place"));
    EXPECT_FALSE(chosen(2)) << "browsing chooses nothing";
    // Two steps up go from CAT past CAR to the heading above them.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(under_cursor(), QStringLiteral("3 letters, 3 to place")) << "the heading is read too";
    // Enter on a heading chooses nothing and leaves the keyboard in the list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), &t.window) << "a heading is not chosen";
    // Two steps down from the heading lead back to CAT.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(chosen(2)) << "Enter chooses CAT";
    EXPECT_EQ(QApplication::focusWidget(), &t.window) << "and hands the keyboard back to the board";

    // Ctrl+Tab goes to the list on the word already chosen, not on its first entry.
    QTest::keyClick(&t.window, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(under_cursor(), QStringLiteral("CAT, 3 letters, to place")) << "Ctrl+Tab lands on the chosen word";
    // The cursor moves off CAT before Escape, so the check below shows that browsing followed by
    // Escape leaves the earlier choice as it was.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), &t.window) << "Escape hands the keyboard back";
    EXPECT_TRUE(chosen(2)) << "as it was";
    EXPECT_FALSE(chosen(3));
  }
}

TEST(ModernColours, EveryTextAndMarkReadsInBothSchemes) {
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    const ModernColours& c = modern_colours(dark);
    struct Pair {
      const char* what;
      QColor fore;
      QColor back;
      double least;
    };
    // Text needs a ratio of 4.5, the selection frame 3, and blocks only 1.5, since they have to
    // stand apart from the cells but carry no text.
    const Pair pairs[] = {
        {"text on the window", c.text, c.window, 4.5},        {"text on the list", c.text, c.panel, 4.5},
        {"placed word", c.dim_text, c.panel, 4.5},            {"heading", c.accent, c.panel, 4.5},
        {"chosen word", c.accent_text, c.accent, 4.5},        {"letter", c.letter, c.cell, 4.5},
        {"letter in a run", c.letter, c.run, 4.5},            {"wrong letter", c.wrong, c.cell, 4.5},
        {"wrong letter in a run", c.wrong, c.run, 4.5},       {"selection on a cell", c.accent, c.cell, 3},
        {"selection in a run", c.accent, c.run, 3},           {"block among cells", c.block, c.cell, 1.5},
    };
    for (const Pair& pair : pairs) EXPECT_GE(contrast_ratio(pair.fore, pair.back), pair.least) << pair.what;
    const QPalette palette = modern_palette(dark);
    EXPECT_EQ(palette_is_dark(palette), dark);
    // Disabled button text is held to 3 against the window colour, a looser bar than the 4.5 used
    // for ordinary text.
    EXPECT_GE(contrast_ratio(palette.color(QPalette::Disabled, QPalette::ButtonText), palette.color(QPalette::Window)), 3)
        << "a command that cannot act still reads";
  }
  // Black on white gives the scale's top value, 21, so the ratios above are on the usual 1 to 21
  // scale.
  EXPECT_NEAR(contrast_ratio(Qt::black, Qt::white), 21, 0.01);
}

TEST(ModernColours, TheSchemeFollowsTheChoiceAndTheDesktop) {
  // Only 1 and 2 give an answer; 0 and any other value give nullopt, meaning no preference.
  EXPECT_EQ(DesktopScheme::dark_from_portal(1), true);
  EXPECT_EQ(DesktopScheme::dark_from_portal(2), false);
  EXPECT_EQ(DesktopScheme::dark_from_portal(0), std::nullopt);
  EXPECT_EQ(DesktopScheme::dark_from_portal(7), std::nullopt);

  // The application palette is shared by the whole process, so the desktop's one is kept here and
  // put back at the end, and later tests do not inherit a dark scheme.
  const QPalette desktop = QApplication::palette();
  LookHarness t;
  QApplication::setPalette(modern_palette(false));
  EXPECT_FALSE(t.modern()->dark());
  QApplication::setPalette(modern_palette(true));
  // The dark palette set just before is picked up through the sync.
  t.window.sync();
  EXPECT_TRUE(t.modern()->dark()) << "a dark desktop, followed while running";
  EXPECT_EQ(t.window.palette().color(QPalette::Window), modern_colours(true).window);

  // An explicit choice wins over the palette: Light stays light under the dark desktop, and Dark
  // stays dark once the desktop is light again.
  t.choose(MenuCommand::LightColours);
  EXPECT_FALSE(t.modern()->dark()) << "Light whatever the desktop";
  QApplication::setPalette(modern_palette(false));
  t.choose(MenuCommand::DarkColours);
  EXPECT_TRUE(t.modern()->dark()) << "Dark whatever the desktop";
  // Following the system again, the look reads the palette set just before, which is light.
  t.choose(MenuCommand::SystemColours);
  EXPECT_FALSE(t.modern()->dark());
  QApplication::setPalette(desktop);
}

}  // namespace
}  // namespace gridlark::ui

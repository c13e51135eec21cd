// The main window's wiring: events reach the game's handlers, and the controls, the board
// and the timers show what the game's view holds. The rules themselves are tested in the
// core.
#include "ui/main_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/files/file_io.h"
#include "core/files/puzzle_file.h"
#include "core/game.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"
#include "ui/board_widget.h"
#include "ui/clickable_label.h"
#include "ui/readable_colours.h"
#include "ui/text.h"

namespace gridlark::ui {
namespace {

// The colour of a word still to place, as the checks below expect on unplaced labels.
const QColor kYellow(255, 255, 128);
// The game's highlight, dark red, as the window shows it (lighter, to read on its panels).
const QColor kHighlightShown = shown_colour(kHighlight);

// Release events report no button still held; press and double-click events report the button that
// was pressed as held.
void send_mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPointF at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
  QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// Processes events until the condition holds or the time is up; the condition's last value.
bool wait_until(const std::function<bool()>& condition, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!condition() && clock.elapsed() < milliseconds)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return condition();
}

// In the board's own coordinates; presses on the window add the design's origin.
QPointF cell_centre(int x, int y) { return QRectF(BoardWidget::cell_rect(x, y)).center(); }

// A game over the real word lists with its files in a fresh folder, and its window.
struct Harness {
  // The game loaded (settings in English, no agreement to show) and its window on screen,
  // as the game starts; or, with load_game false, the game and its hidden window as they
  // are before the load sequence.
  explicit Harness(bool load_game = true) {
    // The Classic look is set because these tests use the design's word labels and buttons. The
    // web fakes are wired in before any load, so the update and web page buttons reach them and
    // never the network.
    write_file_atomically(files.path() / "grilmo.ini", "[Settings]\r\nText language=En\r\nLook=Classic\r\n");
    game.set_web_services(fetcher, launcher);
    // Without the load, the game and its window stay as they are before start-up, and the window
    // stays hidden.
    if (!load_game) return;
    game.load();
    window.sync();
    window.show();
  }

  void load_small_puzzle() {
    write_file_atomically(files.path() / "entre.txt", small_puzzle());
    game.restore_puzzle();
    window.sync();
  }

  // A missing child records a failure naming it and returns what findChild gave, nullptr.
  template <typename Widget = QWidget>
  Widget* child(const QString& name) {
    auto* widget = window.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }
  // The word labels are named "word_0", "word_1" and so on, in the order of the game's labels.
  ClickableLabel* word(int i) { return child<ClickableLabel>(QStringLiteral("word_%1").arg(i)); }
  QString text_of(const char* name) { return child<QLabel>(QString::fromLatin1(name))->text(); }

  void press(QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    send_mouse(&window, QEvent::MouseButtonPress, button, at);
    send_mouse(&window, QEvent::MouseButtonRelease, button, at);
  }
  // The design lies below the menu bar.
  QPointF design_origin() const { return window.design_rect().topLeft(); }
  // Cell rectangles are relative to the design, so the design's origin below the menu bar is added
  // to reach the window's coordinates.
  void press_cell(int x, int y) { press(cell_centre(x, y) + design_origin()); }
  // (5, 5) lies inside any label, away from its edge.
  static void click(QWidget* label) {
    send_mouse(label, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    send_mouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5});
  }
  // As Qt delivers it: press, release, press, double-click, release.
  static void double_click(QWidget* label) {
    // The first click of a double-click chooses the word, as a real double-click would.
    click(label);
    send_mouse(label, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    send_mouse(label, QEvent::MouseButtonDblClick, Qt::LeftButton, {5, 5});
    send_mouse(label, QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5});
  }
  void click(const char* name) { click(child(QString::fromLatin1(name))); }

  // The start-up tick comes 100 ms after the window first shows.
  void let_starter_fire() {
    // Waits up to five seconds for the start-up timer to stop, which happens once its tick has
    // fired.
    ASSERT_TRUE(wait_until([this] { return !child<QTimer>(QStringLiteral("startup_timer"))->isActive(); }, 5000));
  }

  // Declared in the order they are built: the folder, the recorder and the fakes come before the
  // game that uses them, and the game before its window.
  TempFolder files;
  RecordingMessages messages;
  FakeFetcher fetcher;
  FakeLauncher launcher;
  Game game{ProgramFolders{GRIDLARK_DATA, files.path()}, messages, 7};
  MainWindow window{game};
};

// Each TEST_F gets a fresh harness with the game loaded and its window on screen.
class MainWindowTest : public ::testing::Test, public Harness {};

TEST_F(MainWindowTest, WordLabelClicksChooseAndDoubleClicksPlaceThroughTheGame) {
  load_small_puzzle();
  ASSERT_EQ(word(2)->text(), QStringLiteral("CAT"));
  // Label 0 is a length heading, drawn in the highlight colour.
  EXPECT_EQ(word(0)->textColour(), kHighlightShown) << "the length heading";
  EXPECT_EQ(word(2)->textColour(), kYellow);

  // Selecting (2, 1) shows the lengths of the runs through it: 3 across and 1 down.
  press_cell(2, 1);
  EXPECT_EQ(text_of("across_length"), QStringLiteral("3"));
  EXPECT_EQ(text_of("down_length"), QStringLiteral("1"));

  click(word(1));
  EXPECT_EQ(game.play().chosen_word(), "CAR");
  EXPECT_TRUE(word(1)->borderVisible());

  // The click of the double-click must choose CAT first, or CAR would go across.
  double_click(word(2));
  EXPECT_EQ(game.play().player_grid().row_text(1).substr(0, 3), "CAT");
  EXPECT_TRUE(word(2)->borderVisible());
  // Choosing CAT moves the border off CAR, so only one word bears it.
  EXPECT_FALSE(word(1)->borderVisible());
  EXPECT_EQ(word(2)->textColour(), kHighlightShown) << "a placed word";
  EXPECT_EQ(word(1)->textColour(), kYellow);
  // The board paint comes from the game's view, so this shows that the placement reached the game
  // and not only the labels.
  EXPECT_EQ(game.view().board.paint(2, 1), CellPaint::Letter);
}

struct PressCase {
  QPointF at;
  Qt::MouseButton button;
  // A cell is selected only with both coordinates non-zero, so (0, 0) stands for an ignored press.
  int x;  // the cell selected; 0 when the press is ignored
  int y;
};

TEST_F(MainWindowTest, LongWordsShrinkToTheirColumnAndLabelButtonsKeepTheirFont) {
  // The first 22 × 20 characters of the small puzzle are kept, and the rest is replaced with a
  // list that holds one long word beside CAT.
  write_file_atomically(files.path() / "entre.txt",
                        small_puzzle().substr(0, 22 * 20) + " 2 \r\nCAT\r\nNONCONFORMITY\r\n");
  game.restore_puzzle();
  window.sync();
  ASSERT_EQ(word(3)->text(), QStringLiteral("NONCONFORMITY"));
  // The list font is 11 pixels; only a word wider than its column is set smaller.
  EXPECT_EQ(word(1)->font().pixelSize(), 11) << "a short word keeps the list font";
  EXPECT_LT(word(3)->font().pixelSize(), 11) << "a word wider than its column gets smaller";
  // The label buttons keep their 13-pixel bold font after the list is rebuilt.
  for (const char* name : {"generate", "erase", "quit"}) {
    const QFont font = child<QLabel>(QString::fromLatin1(name))->font();
    EXPECT_TRUE(font.bold()) << name;
    EXPECT_EQ(font.pixelSize(), 13) << name;
  }
}

TEST(MainWindowPress, SelectsTheCellUnderThePressInTwipsAtTheBoardsEdges) {
  // 164 and 6420 twips lie outside the board, 165 and 6405 on its first and last cells.
  // 100 pixels are 1500 twips: cell 5.
  const std::vector<PressCase> cases = {
      {{164.0 / 15.0, 100}, Qt::LeftButton, 0, 0},
      {{11, 100}, Qt::LeftButton, 1, 5},
      {{427, 100}, Qt::LeftButton, 20, 5},
      {{428, 100}, Qt::LeftButton, 0, 0},
      {{100, 164.0 / 15.0}, Qt::LeftButton, 0, 0},
      {{100, 11}, Qt::LeftButton, 5, 1},
      {{100, 427}, Qt::LeftButton, 5, 20},
      {{100, 428}, Qt::LeftButton, 0, 0},
      {{100, 100}, Qt::RightButton, 0, 0},
      {{100, 100}, Qt::MiddleButton, 0, 0},
  };
  // Each press gets a fresh game, switched to Classic before its window exists and never loaded,
  // so the board is empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "press at " << c.at.x() << ", " << c.at.y() << " button "
                                    << c.button);
    TempFolder files;
    RecordingMessages messages;
    Game game(ProgramFolders{GRIDLARK_DATA, files.path()}, messages, 7);
    game.run_menu_command(MenuCommand::ClassicLook);
    MainWindow window(game);
    auto* marker = window.findChild<QWidget*>(QStringLiteral("marker"));
    ASSERT_NE(marker, nullptr);
    // The marker's place is kept so that an ignored press can be shown to leave it where it was.
    const QPoint design_place = marker->pos();
    const QPoint origin = window.design_rect().topLeft();

    // Only a press is sent, with no release, so the selection must happen on the press itself.
    send_mouse(&window, QEvent::MouseButtonPress, c.button, c.at + origin);

    EXPECT_EQ(game.play().selected_x(), c.x);
    EXPECT_EQ(game.play().selected_y(), c.y);
    const auto* horlenth = window.findChild<QLabel*>(QStringLiteral("across_length"));
    if (c.x == 0) {
      EXPECT_EQ(marker->pos(), design_place);
      EXPECT_EQ(horlenth->text(), QString());
    } else {
      EXPECT_EQ(marker->geometry(), BoardWidget::cell_rect(c.x, c.y).translated(origin)) << "the marker frames the cell";
      // On an empty board every run across is the full 20 cells.
      EXPECT_EQ(horlenth->text(), QStringLiteral("20")) << "an empty board";
    }
  }
}

// childAt gives nullptr where no child takes the point, so presses on the marker and on the
// board's cells go to the window itself, which does the selecting.
TEST_F(MainWindowTest, PressesOnTheBoardAndTheMarkerReachTheWindow) {
  const QPoint on_marker = child(QStringLiteral("marker"))->geometry().center();
  EXPECT_EQ(window.childAt(on_marker), nullptr);
  EXPECT_EQ(window.childAt((cell_centre(3, 3) + design_origin()).toPoint()), nullptr);
  EXPECT_EQ(window.childAt(word(0)->geometry().center()), word(0));
}

TEST_F(MainWindowTest, TheBoardShowsBlocksLettersAndErasedCells) {
  // CAT goes across row 1 from (1, 1), then T at (3, 1) is erased, so one row shows letters, an
  // erased cell and a block.
  load_small_puzzle();
  press_cell(2, 1);
  double_click(word(2));  // CAT across row 1
  press_cell(3, 1);
  click("erase");       // T erased

  enum class Shows { Block, Free, Letter };
  struct CellCase {
    int x;
    int y;
    Shows shows;
  };
  const std::vector<CellCase> cases = {
      {4, 1, Shows::Block}, {1, 2, Shows::Free},  {3, 3, Shows::Free},   {1, 1, Shows::Letter},
      {2, 1, Shows::Letter}, {3, 1, Shows::Free}, {20, 20, Shows::Block}, {2, 3, Shows::Block},
  };
  // The board widget is grabbed on its own, so cell rectangles index its pixels directly.
  const QImage image = child(QStringLiteral("board"))->grab().toImage();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.x << ", " << c.y);
    const QRect cell = BoardWidget::cell_rect(c.x, c.y);
    int dark = 0;
    int light = 0;
    // Pixels with a grey level below 100 count as dark, all others as light.
    for (int py = cell.top(); py <= cell.bottom(); ++py)
      for (int px = cell.left(); px <= cell.right(); ++px)
        (qGray(image.pixel(px, py)) < 100 ? dark : light) += 1;
    switch (c.shows) {
      case Shows::Block:
        EXPECT_EQ(light, 0);
        break;
      case Shows::Free:
        EXPECT_EQ(dark, 0);
        break;
      case Shows::Letter:
        EXPECT_GT(dark, 5);
        // A letter is dark strokes on a light cell: some dark pixels, but fewer than the light
        // ones.
        EXPECT_GT(light, dark);
        break;
    }
  }
  // The grid lines of the picture stay where they are.
  EXPECT_LT(qGray(image.pixel(BoardWidget::cell_rect(2, 2).topLeft() - QPoint(1, 1))), 100);
}

TEST_F(MainWindowTest, TheStarterFiresOnceAfterCreationAndRestoresThePuzzle) {
  write_file_atomically(files.path() / "entre.txt", small_puzzle());
  // The start-up timer is already running because the harness showed the window; the turn timer is
  // not.
  EXPECT_TRUE(child<QTimer>(QStringLiteral("startup_timer"))->isActive());
  EXPECT_FALSE(child<QTimer>(QStringLiteral("turn_timer"))->isActive());
  let_starter_fire();
  EXPECT_FALSE(game.view().startup_timer_running);
  EXPECT_EQ(word(1)->text(), QStringLiteral("CAR"));
  EXPECT_FALSE(child<QTimer>(QStringLiteral("turn_timer"))->isActive()) << "a restored puzzle needs no turns";
}

TEST_F(MainWindowTest, TheTurnTimerRunsWhileTheGameGeneratesAndStopsAfter) {
  write_file_atomically(files.path() / "entre.txt", small_puzzle());
  let_starter_fire();
  auto* turn_timer = child<QTimer>(QStringLiteral("turn_timer"));

  click("generate");
  // Generate starts the 100 ms turns and empties the list until the puzzle is built.
  EXPECT_TRUE(game.view().turn_timer_running);
  EXPECT_TRUE(turn_timer->isActive());
  EXPECT_EQ(turn_timer->interval(), 100);
  EXPECT_EQ(word(1)->text(), QString()) << "the list is emptied while a puzzle is built";

  // Only the interval changes, so the builder runs the same turns, just sooner.
  turn_timer->setInterval(1);  // the same ticks, faster
  // Waits up to a minute for the turns to stop.
  ASSERT_TRUE(wait_until([&] { return !turn_timer->isActive(); }, 60000));
  EXPECT_FALSE(game.view().turn_timer_running);
  EXPECT_EQ(game.builder().finishing(), 0);
  EXPECT_GT(game.builder().turns(), 1);
  // Each label shows its caption, followed by the remaining count in parentheses when it has one:
  // a caption "CAT" with "2" remaining reads "CAT (2)".
  for (int i = 0; i < kLabelCount; ++i) {
    const WordLabel& label = game.view().word_list.labels()[static_cast<std::size_t>(i)];
    ASSERT_EQ(word(i)->text().toStdString(),
              label.remaining.empty() ? label.caption : label.caption + " (" + label.remaining + ")")
        << "label " << i;
  }
  EXPECT_NE(word(1)->text(), QString());
}

// before, when set, prepares the game; reached tells whether the button's handler ran.
struct ButtonCase {
  const char* name;
  std::function<void(Harness&)> before;
  std::function<bool(Harness&)> reached;
};

TEST(MainWindowButtons, EachLabelButtonReachesItsHandler) {
  const std::vector<ButtonCase> cases = {
      {"erase",
       [](Harness& t) {
         t.load_small_puzzle();
         t.press_cell(2, 1);
         t.double_click(t.word(2));
       },
       [](Harness& t) { return t.game.play().player_grid().at(2, 1) == kFreeCell; }},
      {"generate", {}, [](Harness& t) { return t.game.view().turn_timer_running; }},
      {"switch_language", {},
       [](Harness& t) {
         // The switch must reach the game, the buttons and the window title, which is set from the
         // view's caption.
         return t.game.language_code() == "Fr" && t.text_of("generate") == QStringLiteral("Générer") &&
                t.window.windowTitle() == to_qstring(t.game.view().caption);
       }},
      {"quit", {},
       [](Harness& t) { return t.game.ended() && file_exists(t.files.path() / "grilmo.ini"); }},
      {"web_page", {}, [](Harness& t) { return t.launcher.opened.size() == 1; }},
      {"update", {}, [](Harness& t) { return t.fetcher.urls.size() == 1; }},
  };
  // A fresh harness for each button, so one handler's effects cannot reach the next case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness t;
    if (c.before) c.before(t);
    t.click(c.name);
    EXPECT_TRUE(c.reached(t));
  }
}

TEST_F(MainWindowTest, AHighlightShowsWhileAHandlerWaitsOnTheNetwork) {
  game.load();     // records the normal text colour
  load_small_puzzle();  // the highlight colour is set when a puzzle is set out
  auto* button = child<ClickableLabel>(QStringLiteral("update"));
  std::optional<QColor> while_waiting;
  // The fake runs this hook in the middle of the fetch, so the colour it reads is the one shown
  // while the handler waits.
  fetcher.while_fetching = [&] { while_waiting = button->textColour(); };
  click(button);
  ASSERT_TRUE(while_waiting.has_value());
  EXPECT_EQ(*while_waiting, kHighlightShown);
  // After the handler returns, the button is back in the plain word colour.
  EXPECT_EQ(button->textColour(), kYellow);
}

TEST(MainWindowLoad, TheLoadSequenceSetsTheCaptionAndTheCloseBoxQuits) {
  // The window is shown before the load, so the caption checked below comes from the load sequence
  // itself.
  Harness t(false);
  t.window.show();
  t.game.load();
  t.window.sync();
  EXPECT_EQ(t.window.windowTitle(), QStringLiteral("Gridlark 1.00.18b"));
  EXPECT_EQ(t.text_of("quit"), QStringLiteral("Quit"));
  EXPECT_TRUE(t.window.windowFlags().testFlag(Qt::WindowCloseButtonHint)) << "a close box, as every window has";
  t.load_small_puzzle();
  t.press_cell(2, 1);
  t.game.choose_word(2);
  t.game.place_chosen_word(2);
  // The progress file is removed so that finding it after the close proves the close wrote it.
  std::filesystem::remove(t.files.path() / "gridlark-progress.txt");

  // close() returns true when the close is accepted; here it runs the game's Quit, which saves the
  // board and the settings.
  EXPECT_TRUE(t.window.close()) << "a close request is a Quit";
  EXPECT_TRUE(t.game.ended());
  EXPECT_FALSE(t.window.isVisible());
  EXPECT_TRUE(file_exists(t.files.path() / "gridlark-progress.txt")) << "the board was saved first";
  EXPECT_NE(read_file(t.files.path() / "grilmo.ini").value_or("").find("Version=1.00.18b"), std::string::npos);
}

// Loaded but not yet shown (the licence agreement still open, say), the window lets no
// start-up tick through; the tick comes once it shows.
TEST(MainWindowLoad, TheStartUpTimerCountsFromTheFirstShowing) {
  Harness t(false);
  t.game.load();
  t.window.sync();
  auto* timer = t.child<QTimer>(QStringLiteral("startup_timer"));
  // The window was never shown, so the start-up timer has not started.
  EXPECT_FALSE(timer->isActive());
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_TRUE(t.game.view().startup_timer_running);
  EXPECT_FALSE(file_exists(t.files.path() / "croise.txt")) << "no puzzle was started";

  // Showing the window starts the timer, and its tick starts a puzzle.
  t.window.show();
  EXPECT_TRUE(timer->isActive());
  t.let_starter_fire();
  EXPECT_FALSE(t.game.view().startup_timer_running);
  EXPECT_TRUE(file_exists(t.files.path() / "croise.txt"));
}

}  // namespace
}  // namespace gridlark::ui

namespace gridlark::ui {
namespace {

// The level choices of the board's menu are checkable actions of the window that reach the
// game, and the window's corner shows the level of the puzzle in play.
TEST_F(MainWindowTest, TheMenuChoosesTheLevelAndTheCornerShowsThePuzzlesLevel) {
  game.load();  // no licence dialog here: a first run that counts as accepted
  window.sync();
  // Finds an action by its text among the window's own actions; the texts are English because the
  // settings choose English.
  const auto action = [this](const QString& caption) -> QAction* {
    for (QAction* candidate : window.actions())
      if (candidate->text() == caption) return candidate;
    return nullptr;
  };
  QAction* hard = action(QStringLiteral("Hard"));
  ASSERT_NE(hard, nullptr);
  ASSERT_NE(action(QStringLiteral("Medium")), nullptr);
  EXPECT_TRUE(action(QStringLiteral("Medium"))->isChecked());
  EXPECT_TRUE(hard->isCheckable());
  EXPECT_FALSE(hard->isChecked());

  // The level actions are exclusive: checking Hard unchecks Medium.
  hard->trigger();
  EXPECT_EQ(game.identity().chosen_level(), Difficulty::Hard);
  EXPECT_TRUE(action(QStringLiteral("Hard"))->isChecked());
  EXPECT_FALSE(action(QStringLiteral("Medium"))->isChecked());

  // A graded puzzle carries a level, which the view gives as a caption for the "level" label.
  write_file_atomically(files.path() / "entre.txt", graded_corner_puzzle());
  game.restore_puzzle();
  window.sync();
  ASSERT_FALSE(game.view().level_caption.empty());
  EXPECT_EQ(text_of("level"), to_qstring(game.view().level_caption));
}

}  // namespace
}  // namespace gridlark::ui

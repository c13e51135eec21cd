// The window as assistive technology sees it, through Qt's accessibility interfaces: what
// each control is and says, what it does when pressed, and the events that tell a screen
// reader of a change. The same seen from outside, through AT-SPI, is screen_reader_test.py.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/files/file_io.h"
#include "core/game.h"
#include "core/play/board_geometry.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"
#include "ui/accessibility.h"
#include "ui/board_widget.h"
#include "ui/clickable_label.h"
#include "ui/eula_dialog.h"
#include "ui/key_table.h"
#include "ui/main_window.h"

// Readable failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace gridlark::ui {
namespace {

// One event as it was heard: its type, plus the role and name of the interface that raised it,
// read at the moment it arrived, so a later rename does not change what was recorded.
struct Heard {
  QAccessible::Event type;
  QAccessible::Role role;
  QString name;
};

// Every change the controls tell, kept while it lives.
class Listening {
 public:
  // Hands watch_assistive_technology a callback that appends every event carrying an interface;
  // events without an interface are dropped, since they have no role or name to record.
  Listening() {
    watch_assistive_technology([this](QAccessibleEvent& event) {
      QAccessibleInterface* source = event.accessibleInterface();
      if (source != nullptr) heard.push_back({event.type(), source->role(), source->text(QAccessible::Name)});
    });
  }
  // An empty callback takes the place of this one, whose captured `this` would dangle once the
  // object is destroyed.
  ~Listening() { watch_assistive_technology({}); }
  // The callback holds this object's own address, so a copy would never hear anything; copying is
  // therefore forbidden.
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;

  // Names of the events of one type, in the order heard and with repeats kept, so a test can count
  // how often something was said.
  [[nodiscard]] std::vector<QString> names_of(QAccessible::Event type) const {
    std::vector<QString> names;
    for (const Heard& h : heard)
      if (h.type == type) names.push_back(h.name);
    return names;
  }

  std::vector<Heard> heard;
};

// The interface Qt gives for an object; tests check for null before using it wherever the object
// may be missing.
QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// The children in index order, 0 to childCount() - 1, so a child's position here equals its
// indexOfChild.
std::vector<QAccessibleInterface*> children(QAccessibleInterface* parent) {
  std::vector<QAccessibleInterface*> found;
  for (int i = 0; i < parent->childCount(); ++i) found.push_back(parent->child(i));
  return found;
}

// The first child with the role, or null when there is none; callers use the result directly, so
// the window must hold such a child.
QAccessibleInterface* child_with_role(QAccessibleInterface* parent, QAccessible::Role role) {
  for (QAccessibleInterface* child : children(parent))
    if (child->role() == role) return child;
  return nullptr;
}

// Runs the press action as a screen reader would; the interface must offer an action interface,
// which the command-button test checks first.
void press(QAccessibleInterface* button) {
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// A left click at `at` in window coordinates: a press with the left button down, then a release
// with no button down, as a real click reports them. sendEvent delivers synchronously, so the
// click's effect is visible when this returns.
void click_window(QWidget& window, QPointF at) {
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, window.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
  }
}

// The game over the small corner puzzle (CAT, CAR, ZOO), in English, its window on screen.
class AccessibleWindow : public ::testing::Test {
 protected:
  // The order matters: the language is set before load, the puzzle file is written into the game's
  // files folder before restore_puzzle reads it, and the window is synced, shown and made active
  // so that focus events are raised.
  AccessibleWindow() {
    game.settings().set_language_code("En");
    game.load();
    game.run_menu_command(MenuCommand::ClassicLook);
    write_file_atomically(files.path() / "entre.txt", small_puzzle());
    game.restore_puzzle();
    window.sync();
    window.show();
    QApplication::setActiveWindow(&window);
  }
  // Maps cell (x, y)'s interior from board coordinates to window coordinates and clicks its
  // centre, so the click lands inside the cell whatever the window's scale.
  void select(int x, int y) {
    click_window(window, window.mapping().to_window(QRectF(cell_left(x), cell_top(y), kCellInterior, kCellInterior)).center());
  }
  QAccessibleInterface* board() { return accessible(window.findChild<BoardWidget*>(QStringLiteral("board"))); }
  // Cells are children in row order: index (y - 1) * 20 + (x - 1), so cell (4, 1) is child 3, the
  // block checked in the table test.
  QString cell(int x, int y) { return board()->child((y - 1) * 20 + (x - 1))->text(QAccessible::Name); }

  // Declaration order is construction order: the folder and the message recorder exist before the
  // game that uses them, and the game before its window; destruction runs in reverse, so the
  // window goes first and the folder last.
  TempFolder files;
  RecordingMessages messages;
  Game game{ProgramFolders{GRIDLARK_DATA, files.path()}, messages, 7};
  MainWindow window{game};
};

// Only the board table, the word list, the announcer and the command buttons may be children of
// the window; the decorative marker must not be one.
TEST_F(AccessibleWindow, TheWindowHoldsTheBoardTheCommandsTheListAndTheAnnouncerButNoDecoration) {
  QAccessibleInterface* frame = accessible(&window);
  EXPECT_EQ(frame->role(), QAccessible::Window);
  std::vector<QString> buttons;
  std::multiset<QAccessible::Role> roles;
  for (int i = 0; i < frame->childCount(); ++i) {
    QAccessibleInterface* child = frame->child(i);
    roles.insert(child->role());
    if (child->role() == QAccessible::Button) buttons.push_back(child->text(QAccessible::Name));
    EXPECT_NE(child->object()->objectName(), QStringLiteral("marker"));
    // Holds in both directions: every ClickableLabel child is a button and every button child is a
    // ClickableLabel.
    EXPECT_EQ(qobject_cast<ClickableLabel*>(child->object()) != nullptr, child->role() == QAccessible::Button)
        << "the word labels are items of the list";
    EXPECT_EQ(frame->indexOfChild(child), i);
    EXPECT_EQ(child->parent(), frame);
  }
  EXPECT_EQ(buttons, (std::vector<QString>{"Erase", "Generate", "Quit", QString::fromUtf8("Français"),
                                           "Web Page", "Update"}));
  EXPECT_EQ(roles.count(QAccessible::Table), 1u);
  EXPECT_EQ(roles.count(QAccessible::List), 1u);
  EXPECT_EQ(roles.count(QAccessible::Notification), 1u);

  QAccessibleInterface* list = child_with_role(frame, QAccessible::List);
  EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Words"));
  std::vector<QString> items;
  for (QAccessibleInterface* item : children(list)) {
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->parent(), list);
    EXPECT_EQ(list->indexOfChild(item), static_cast<int>(items.size()));
    items.push_back(item->text(QAccessible::Name));
  }
  // The header reads 3 to place because all three words of the puzzle have three letters and none
  // is placed yet.
  EXPECT_EQ(items, (std::vector<QString>{"3 letters, 3 to place", "CAR, 3 letters, to place", "CAT, 3 letters, to place",
                                         "ZOO, 3 letters, to place"}))
      << "the empty labels are no items";
}

TEST_F(AccessibleWindow, TheBoardIsATableOfNamedCellsWhoseSelectedCellHasTheFocus) {
  QAccessibleInterface* table = board();
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->tableInterface(), nullptr) << "without it, Orca reads one cell at a row change, not 20";
  EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Board"));
  EXPECT_EQ(table->childCount(), 400);
  // Child 3 is row 1, column 4, a block in the corner puzzle. The table cell's indices count from
  // 0, while the name counts from 1.
  QAccessibleInterface* corner = table->child(3);
  EXPECT_EQ(corner->role(), QAccessible::Cell);
  EXPECT_EQ(corner->text(QAccessible::Name), QStringLiteral("block, row 1, column 4"));
  EXPECT_EQ(corner->tableCellInterface()->rowIndex(), 0);
  EXPECT_EQ(corner->tableCellInterface()->columnIndex(), 3);
  EXPECT_EQ(table->indexOfChild(corner), 3);
  EXPECT_EQ(table->child(3), corner) << "one interface per cell";
  // Hit-testing at the cell's own centre must return that same interface, so geometry and lookup
  // agree.
  EXPECT_EQ(table->childAt(corner->rect().center().x(), corner->rect().center().y()), corner);
  EXPECT_EQ(table->focusChild(), nullptr);

  // Listening starts before the click, so the focus event that the selection raises is heard, and
  // exactly one such event is expected.
  Listening listening;
  select(2, 1);
  QAccessibleInterface* selected = table->child(1);
  // Cell (2, 1) has only an across run, because the cell below it, (2, 2), is a block; it is the
  // 2nd letter of that 3-letter run.
  EXPECT_EQ(selected->text(QAccessible::Name),
            QStringLiteral("empty, row 1, column 2, across 3 letters, 2nd, pattern blank blank blank"));
  EXPECT_TRUE(selected->state().selected);
  EXPECT_EQ(table->focusChild(), selected);
  EXPECT_EQ(accessible(&window)->focusChild(), selected) << "where the keyboard plays";
  // Exactly one cell, index 1, is selected; any other index reporting selected fails with its
  // index shown.
  for (int index = 0; index < table->childCount(); ++index)
    EXPECT_EQ(table->child(index)->state().selected, index == 1) << index;
  ASSERT_TRUE(window.isActiveWindow());
  EXPECT_EQ(listening.names_of(QAccessible::Focus), std::vector<QString>{selected->text(QAccessible::Name)})
      << "the screen reader is told of the newly selected cell";
  EXPECT_TRUE(selected->state().focused);
}

TEST_F(AccessibleWindow, APlacedWordRenamesItsCellsAndItsItemAndIsAnnounced) {
  select(2, 1);
  Listening listening;
  // The first sync announces every cell's name, so the list is cleared afterwards and only the
  // changes the placement causes are counted.
  window.sync();  // the first time, every name is told
  listening.heard.clear();
  game.choose_word(2);
  game.place_chosen_word(2);  // CAT across
  window.sync();
  // Cell (1, 1) starts both runs; its down pattern is still C blank blank, because CAR is not
  // placed.
  const QString c = QStringLiteral("C, row 1, column 1, across 3 letters, 1st, pattern C A T, down 3 letters, 1st, pattern C blank blank");
  const QString a = QStringLiteral("A, row 1, column 2, across 3 letters, 2nd, pattern C A T");
  const QString t = QStringLiteral("T, row 1, column 3, across 3 letters, 3rd, pattern C A T");
  EXPECT_EQ(cell(1, 1), c);
  EXPECT_EQ(cell(2, 1), a);
  const std::vector<QString> renamed_cells = [&] {
    std::vector<QString> cells;
    for (const Heard& h : listening.heard)
      if (h.type == QAccessible::NameChanged && h.role == QAccessible::Cell) cells.push_back(h.name);
    return cells;
  }();
  // Compared as a set, so the order and any repeats of the rename events do not matter, only which
  // cells were renamed.
  EXPECT_EQ(std::set<QString>(renamed_cells.begin(), renamed_cells.end()),
            (std::set<QString>{c, a, t, QStringLiteral("empty, row 2, column 1, down 3 letters, 2nd, pattern C blank blank"),
                               QStringLiteral("empty, row 3, column 1, down 3 letters, 3rd, pattern C blank blank")}))
      << "only the cells that read differently: the word's, and those of the run down from its C";

  QAccessibleInterface* list = child_with_role(accessible(&window), QAccessible::List);
  // Child 2 is CAT, because the list runs header, CAR, CAT, ZOO.
  QAccessibleInterface* cat = list->child(2);
  EXPECT_EQ(cat->text(QAccessible::Name), QStringLiteral("CAT, 3 letters, placed"));
  EXPECT_TRUE(cat->state().checkable);
  EXPECT_TRUE(cat->state().checked);
  EXPECT_TRUE(cat->state().selected) << "the chosen word";
  EXPECT_FALSE(list->child(1)->state().checked);
  // 3 to place minus the placed CAT leaves 2.
  EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("3 letters, 2 to place"));

  QAccessibleInterface* announcer = child_with_role(accessible(&window), QAccessible::Notification);
  EXPECT_EQ(announcer->text(QAccessible::Name), QStringLiteral("CAT placed."));
  EXPECT_EQ(listening.names_of(QAccessible::ObjectShow), std::vector<QString>{"CAT placed."})
      << "a notification is spoken as it shows";

  // Cleared so that only the undo's announcement is counted.
  listening.heard.clear();
  game.run_menu_command(MenuCommand::Undo);
  window.sync();
  EXPECT_EQ(listening.names_of(QAccessible::ObjectShow), std::vector<QString>{"Undone: CAT removed."});
  EXPECT_EQ(cell(1, 1), QStringLiteral("empty, row 1, column 1, across 3 letters, 1st, pattern blank blank blank, "
                                      "down 3 letters, 1st, pattern blank blank blank"));
  // The item interface fetched before the undo still reports the current state, because the
  // interface lives on across the change.
  EXPECT_FALSE(cat->state().checked);
}

// First, across all the window's actions: no keys are bound twice, none collides with a board play
// key, and none is a bare letter or digit that typing into the board would need.
TEST_F(AccessibleWindow, EachCommandIsAPushButtonThatItsPressActionAndItsKeysRun) {
  QAccessibleInterface* frame = accessible(&window);
  std::set<QString> window_keys;
  for (QAction* action : window.actions()) {
    for (const QKeySequence& keys : action->shortcuts()) {
      EXPECT_TRUE(window_keys.insert(keys.toString()).second) << "one command per keys: " << keys.toString().toStdString();
      EXPECT_FALSE(KeyTable::play_key(keys[0].key()).has_value()) << keys.toString().toStdString();
      // Plain means neither Ctrl nor Alt is held; Shift alone still counts as plain, so Shift+A
      // would fail too.
      const bool plain = (keys[0].keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::NoModifier;
      const int key = keys[0].key();
      const bool typed = (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
      EXPECT_FALSE(plain && typed) << "a letter is typed into the board: " << keys.toString().toStdString();
    }
  }
  // Where each button's keys come from: its own action, the menus' entry for the same
  // command, or the board's own key.
  enum class Keys { Own, Menu, Board };
  const struct {
    const char* name;
    const char* keys;
    Keys from;
  } cases[] = {{"erase", "Del", Keys::Board},           {"generate", "Ctrl+N", Keys::Menu},
               {"quit", "Ctrl+Q", Keys::Menu},          {"switch_language", "Ctrl+L", Keys::Own},
               {"web_page", "Ctrl+H", Keys::Menu},      {"update", "Ctrl+U", Keys::Menu}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QAccessibleInterface* button = accessible(window.findChild<ClickableLabel*>(QString::fromLatin1(c.name)));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    ASSERT_NE(button->actionInterface(), nullptr);
    EXPECT_EQ(button->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    const QKeySequence keys(QString::fromLatin1(c.keys));
    EXPECT_EQ(button->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{keys.toString(QKeySequence::NativeText)});
    // Del belongs to no window action; it reaches the erase command as the board's Delete play
    // key.
    if (c.from == Keys::Board) {
      EXPECT_EQ(KeyTable::play_key(keys[0].key()), PlayKey::Delete);
    } else {
      // The button's keys must belong to exactly one window action. That action counts as the
      // button's own only when its name ends in _keys; for the Menu cases, the matching action's
      // name must not.
      EXPECT_EQ(window_keys.count(keys.toString()), 1u);
      bool own = false;
      for (QAction* action : window.actions())
        own = own || (action->shortcut() == keys && action->objectName().endsWith(QStringLiteral("_keys")));
      EXPECT_EQ(own, c.from == Keys::Own);
    }
  }
  ASSERT_NE(frame, nullptr);

  // Pressed as a screen reader presses it, a button does what a click does.
  select(2, 1);
  // CAT is placed first, so that the erase button has a letter to remove.
  game.choose_word(2);
  game.place_chosen_word(2);
  window.sync();
  press(accessible(window.findChild<ClickableLabel*>(QStringLiteral("erase"))));
  // The selected cell (2, 1), where CAT's A stood, is free again.
  EXPECT_EQ(game.play().player_grid().at(2, 1), kFreeCell);
  // Switching to French renames the board and its cells: cell (4, 1), the block, now reads in
  // French.
  press(accessible(window.findChild<ClickableLabel*>(QStringLiteral("switch_language"))));
  EXPECT_EQ(game.language_code(), "Fr");
  EXPECT_EQ(board()->text(QAccessible::Name), QStringLiteral("Grille"));
  EXPECT_EQ(cell(4, 1), QStringLiteral("case noire, ligne 1, colonne 4"));
  // Triggers the action that Ctrl+L is bound to, without sending keys, to show that it switches
  // the language back.
  for (QAction* action : window.actions())
    if (action->objectName() == QStringLiteral("switch_language_keys")) action->trigger();
  EXPECT_EQ(game.language_code(), "En") << "Ctrl+L does the same";
}

// A screen reader reads a notification as it shows: the announcer shows at its first news,
// never empty with the window (Orca would say the bare word "notification").
TEST(Announcer, ShowsWithItsFirstNewsNotWithTheWindow) {
  // The listener is created before the window shows, so an announcer shown with the window would
  // be heard too.
  QWidget window;
  auto* announcer = new Announcer(&window);
  Listening listening;
  window.show();
  EXPECT_FALSE(announcer->isVisible());
  announcer->announce(QStringLiteral("Puzzle ready. Words: 3."));
  EXPECT_TRUE(announcer->isVisible());
  // A second announcement, made while the announcer is already visible, must still raise its own
  // show event.
  announcer->announce(QStringLiteral("CAT placed."));
  EXPECT_EQ(listening.names_of(QAccessible::ObjectShow),
            (std::vector<QString>{"Puzzle ready. Words: 3.", "CAT placed."}));
}

TEST(AccessibleLicence, TheAnswersAndTheLanguageArePushButtonsThatTellTheirKeys) {
  struct Case {
    const char* name;
    const char* keys;
    const char* read;  // the name a screen reader reads
  };
  // Both languages are checked; the language button's object name differs, to_english in the
  // French dialog and to_french in the English one.
  for (const char* language : {"Fr", "En"}) {
    SCOPED_TRACE(language);
    const bool french = std::string(language) == "Fr";
    const std::vector<Case> cases = {
        {"accept", "Alt+C", french ? "Continuer" : "Continue"},
        {"refuse", "Alt+Q", french ? "Quitter" : "Quit"},
        {french ? "to_english" : "to_french", "Ctrl+L", french ? "English as default" : "Logiciel en fran\u00E7ais s.v.p."},
    };
    EulaDialog dialog(language);
    dialog.show();
    for (const Case& c : cases) {
      auto* widget = dialog.findChild<QPushButton*>(QString::fromLatin1(c.name));
      ASSERT_NE(widget, nullptr) << c.name;
      // StrongFocus lets the button take focus from both Tab and a click, which the focusable
      // state below reflects.
      EXPECT_EQ(widget->focusPolicy(), Qt::StrongFocus) << c.name;
      QAccessibleInterface* button = accessible(widget);
      ASSERT_NE(button, nullptr) << c.name;
      EXPECT_EQ(button->role(), QAccessible::Button) << c.name;
      EXPECT_TRUE(button->state().focusable) << c.name;
      EXPECT_EQ(button->text(QAccessible::Name), QString::fromUtf8(c.read)) << c.name;
      EXPECT_EQ(button->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                QStringList{QKeySequence(QString::fromLatin1(c.keys)).toString(QKeySequence::NativeText)})
          << c.name;
    }
    // The dialog's accessible name holds the game's name in the dialog's language.
    EXPECT_TRUE(accessible(&dialog)->text(QAccessible::Name).contains(french ? "Grillemots" : "Gridlark"));
  }

  // A screen reader's press clicks the button as its keys do, after showing it pressed.
  EulaDialog dialog("Fr");
  dialog.show();
  // The press shows the button pressed before it clicks, so its effect arrives later; qWaitFor
  // runs events until the condition holds or it times out.
  press(accessible(dialog.findChild<QPushButton*>(QStringLiteral("to_english"))));
  EXPECT_TRUE(QTest::qWaitFor([&dialog] { return dialog.language() == "En"; }));
  press(accessible(dialog.findChild<QPushButton*>(QStringLiteral("accept"))));
  EXPECT_TRUE(QTest::qWaitFor([&dialog] { return dialog.answer().has_value(); }));
  EXPECT_EQ(dialog.answer(), LicenceAnswer::Accepted);

  // A fresh dialog, since the first one has already been answered.
  EulaDialog refused("En");
  refused.show();
  press(accessible(refused.findChild<QPushButton*>(QStringLiteral("refuse"))));
  EXPECT_TRUE(QTest::qWaitFor([&refused] { return refused.answer().has_value(); }));
  EXPECT_EQ(refused.answer(), LicenceAnswer::Refused);
}

}  // namespace
}  // namespace gridlark::ui

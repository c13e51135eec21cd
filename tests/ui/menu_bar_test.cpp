// The menu bar and the board's right-click menu: both show the game's one list of menu
// entries, in the game's language, with the shortcuts, the entries that cannot act disabled;
// the window grows by the menu bar's height; the Help menu opens the help and About windows;
// a click or a key while a puzzle is being built finishes it.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/files/file_io.h"
#include "core/game.h"
#include "core/version.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/fakes.h"
#include "tests/support/temp_folder.h"
#include "ui/about_window.h"
#include "ui/board_widget.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/text.h"

namespace gridlark::ui {
namespace {

// Accessible names drop the mnemonic marks, so expected titles are compared without them; remove()
// drops every '&' in the title, so "H&ints" becomes "Hints".
QString without_mnemonic(QString title) { return title.remove(QLatin1Char('&')); }

// Separators are skipped so that the actions line up one for one with entries of the game's list;
// an action that holds a submenu is kept here, and entries_within expands it.
std::vector<QAction*> entries_of(const QMenu* menu) {
  std::vector<QAction*> actions;
  for (QAction* action : menu->actions())
    if (!action->isSeparator()) actions.push_back(action);
  return actions;
}

// The entries of a menu and, in place of each menu inside it, that menu's entries, each with
// the menu it is in.
std::vector<std::pair<QAction*, const QMenu*>> entries_within(const QMenu* menu) {
  std::vector<std::pair<QAction*, const QMenu*>> actions;
  for (QAction* action : entries_of(menu)) {
    // An action holding a submenu is replaced by that submenu's own entries, recursively, so the
    // result follows the order a reader meets the entries going down the menu; each pair keeps the
    // innermost menu so a test can check the entry's own menu title.
    if (action->menu() != nullptr) {
      for (const auto& inner : entries_within(action->menu())) actions.push_back(inner);
    } else {
      actions.emplace_back(action, menu);
    }
  }
  return actions;
}

// Members are built in declaration order: the temp folder and the message recorder exist before
// the game that uses them, and the game exists before the window built on it.
struct Harness {
  explicit Harness(const char* language = "En") {
    // The settings are written before game.load() so that the load reads them; the value after
    // "Text language=" decides the language the menus first come up in.
    write_file_atomically(files.path() / "grilmo.ini",
                          std::string("[Settings]\r\nText language=") + language + "\r\nLook=Classic\r\n");
    game.load();
    // sync pulls the loaded game's view into the window; tests call it again after changing the
    // game directly, before reading the widgets.
    window.sync();
    window.show();
  }
  void load_corner_puzzle() {
    // The puzzle file is written into the temp folder, then restored, so that tests needing a
    // puzzle in play get the same fixed one.
    write_file_atomically(files.path() / "entre.txt", corner_puzzle());
    game.restore_puzzle();
    window.sync();
  }
  // Only the bar's actions that carry a menu are kept, in bar order, so index i lines up with
  // menu_titles[i] in the tests below.
  std::vector<QMenu*> menus() const {
    std::vector<QMenu*> out;
    for (QAction* action : window.menu_bar()->actions())
      if (action->menu() != nullptr) out.push_back(action->menu());
    return out;
  }
  // The entries of the board's right-click menu, read while it is open.
  std::vector<QAction*> board_menu() {
    std::vector<QAction*> seen;
    // The timer is queued before the event is sent so that it runs from within the open menu's
    // event loop, reads its entries and closes it, letting sendEvent return; if no popup is
    // active, seen stays empty and the caller's size check fails.
    QTimer::singleShot(0, &window, [&seen] {
      if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        seen = entries_of(popup);
        popup->close();
      }
    });
    // The point is 100 pixels into the design area, which starts below the bar and is where the
    // board lies, so the event lands on the board rather than on the menu bar.
    const QPoint at = window.design_rect().topLeft() + QPoint(100, 100);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, window.mapToGlobal(at));
    QApplication::sendEvent(&window, &event);
    return seen;
  }

  TempFolder files;
  RecordingMessages messages;
  // Built from the files' path and the message recorder, both declared above it.
  Game game{ProgramFolders{GRIDLARK_DATA, files.path()}, messages, 7};
  // Declared last so the game it is built on already exists.
  MainWindow window{game};
};

TEST(MenuBar, HoldsEveryEntryOfTheGamesListWithItsShortcutInBothLanguages) {
  // Each language gets a fresh harness, since a harness takes its language from the settings it
  // writes.
  for (const char* language : {"En", "Fr"}) {
    SCOPED_TRACE(language);
    Harness t(language);
    const GameView& view = t.game.view();
    const std::vector<QMenu*> menus = t.menus();
    // Colours is a menu inside View, not on the bar.
    ASSERT_EQ(menus.size(), static_cast<std::size_t>(kMenuGroupCount) - 1);
    // at walks the game's flat board_menu list in step with the flattened bar: every bar entry
    // takes the next list entry, so the order must match as well as the contents.
    std::size_t at = 0;
    for (std::size_t group = 0; group < menus.size(); ++group) {
      EXPECT_EQ(menus[group]->title(), to_qstring(view.menu_titles[group]));
      for (const auto& [action, menu] : entries_within(menus[group])) {
        ASSERT_LT(at, view.board_menu.size());
        const MenuEntry& entry = view.board_menu[at++];
        SCOPED_TRACE(entry.caption);
        // An entry's own menu is titled by its group, while the bar menu it sits under is the
        // group's parent when parent_menu gives one, else the group itself; this is how Colours
        // entries sit under View.
        EXPECT_EQ(menu->title(), to_qstring(view.menu_titles[static_cast<std::size_t>(entry.group)]));
        EXPECT_EQ(static_cast<std::size_t>(parent_menu(entry.group).value_or(entry.group)), group);
        EXPECT_EQ(action->text(), to_qstring(entry.caption));
        // An empty shortcut means no key; otherwise the string may hold several sequences, such as
        // "Ctrl+Shift+Z; Ctrl+Y", which listFromString splits into a list that must match whole.
        const QList<QKeySequence> shortcuts =
            entry.shortcut.empty() ? QList<QKeySequence>()
                                   : QKeySequence::listFromString(QString::fromStdString(entry.shortcut));
        EXPECT_EQ(action->shortcuts(), shortcuts);
        // An action is checkable when the entry is either checkable or a toggle.
        EXPECT_EQ(action->isCheckable(), entry.checkable || entry.toggle);
        EXPECT_EQ(action->isChecked(), entry.checked);
        EXPECT_EQ(action->isEnabled(), entry.enabled);
        // action_for must return this very action, so the bar and lookups share one QAction per
        // command.
        EXPECT_EQ(t.window.action_for(entry.command), action);
      }
    }
    // With the bound check inside the loop, this makes the bar and the list exactly the same
    // length.
    EXPECT_EQ(at, view.board_menu.size()) << "every entry is in the menu bar";

    // The board's right-click menu shows the same actions, in the same order.
    const std::vector<QAction*> board_menu = t.board_menu();
    ASSERT_EQ(board_menu.size(), view.board_menu.size());
    // Compared by pointer: the right-click menu must reuse the bar's QAction objects.
    for (std::size_t i = 0; i < board_menu.size(); ++i)
      EXPECT_EQ(board_menu[i], t.window.action_for(view.board_menu[i].command));
  }
}

TEST(MenuBar, FollowsTheLanguageAndTheChoicesWithoutRebuildingItsActions) {
  Harness t;
  // The actions are held as pointers across the language switch; comparing against them afterwards
  // shows the switch retitles the existing actions.
  QAction* quit = t.window.action_for(MenuCommand::Quit);
  QAction* french = t.window.action_for(MenuCommand::French);
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->text(), QStringLiteral("Quit"));
  EXPECT_EQ(t.menus().front()->title(), QStringLiteral("&Game"));
  EXPECT_FALSE(french->isChecked());
  // trigger runs the French command as a click would; no sync follows, so the window must follow
  // the game's change by itself.
  french->trigger();
  EXPECT_EQ(t.game.language_code(), "Fr");
  EXPECT_EQ(t.window.action_for(MenuCommand::Quit), quit) << "the same action, retitled";
  EXPECT_EQ(quit->text(), QStringLiteral("Quitter"));
  EXPECT_EQ(t.menus().front()->title(), QStringLiteral("&Jeu"));
  EXPECT_TRUE(french->isChecked());
  // The language entries act as one choice: checking French leaves English unchecked.
  EXPECT_FALSE(t.window.action_for(MenuCommand::English)->isChecked());
  // A choice picked again stays chosen.
  french->trigger();
  EXPECT_TRUE(french->isChecked());
  EXPECT_EQ(t.game.language_code(), "Fr");
}

TEST(MenuBar, EntriesThatCannotActAreDisabledAndDoNothingWhenAsked) {
  Harness t;
  // start_puzzle leaves the game building a puzzle, asserted below; the entries that act on a
  // puzzle in play are expected off in that state.
  t.game.start_puzzle();
  t.window.sync();
  ASSERT_TRUE(t.game.building());
  for (const MenuCommand command : {MenuCommand::Print, MenuCommand::ExportPdf, MenuCommand::ExportIpuz,
                                    MenuCommand::Undo, MenuCommand::Redo, MenuCommand::Check,
                                    MenuCommand::RevealWord})
    EXPECT_FALSE(t.window.action_for(command)->isEnabled()) << static_cast<int>(command);
  // Entries that do not need a puzzle in play stay enabled while one is built.
  for (const MenuCommand command : {MenuCommand::NewPuzzle, MenuCommand::OpenNumber, MenuCommand::Quit,
                                    MenuCommand::HardLevel, MenuCommand::French, MenuCommand::HowToPlay,
                                    MenuCommand::About})
    EXPECT_TRUE(t.window.action_for(command)->isEnabled()) << static_cast<int>(command);
  // Print asked for while the puzzle is being built: no dialog, no message.
  t.window.action_for(MenuCommand::Print)->trigger();
  EXPECT_TRUE(t.messages.shown.empty());

  // skip_build ends the build so that a puzzle can be loaded; once it is in play, Print and Check
  // can act, while Undo stays off with nothing done yet.
  t.game.skip_build();
  t.load_corner_puzzle();
  EXPECT_TRUE(t.window.action_for(MenuCommand::Print)->isEnabled());
  EXPECT_TRUE(t.window.action_for(MenuCommand::Check)->isEnabled());
  EXPECT_FALSE(t.window.action_for(MenuCommand::Undo)->isEnabled());
}

TEST(MenuBar, TheWindowGrowsByItsHeightAndTheDesignBelowKeepsItsSize) {
  Harness t;
  // The bar's height is read rather than fixed, as it comes from the platform's style; more than
  // 10 pixels shows the bar really takes space.
  const int height = t.window.menu_bar()->height();
  EXPECT_GT(height, 10);
  EXPECT_EQ(t.window.menu_bar()->geometry(), QRect(0, 0, t.window.width(), height));
  // The window is exactly the design size plus the bar, so at scale 1 the design area below the
  // bar is not scaled.
  EXPECT_EQ(t.window.size(), DesignMapping::design_size() + QSize(0, height));
  EXPECT_EQ(t.window.design_rect(), QRect(QPoint(0, height), DesignMapping::design_size()));
  EXPECT_EQ(t.window.findChild<QWidget*>(QStringLiteral("board"))->geometry(), t.window.design_rect());
  EXPECT_DOUBLE_EQ(t.window.mapping().scale(), 1.0);
  // A panel command keeps its design position, moved down by the bar's height.
  EXPECT_EQ(t.window.findChild<QWidget*>(QStringLiteral("erase"))->geometry().topLeft(),
            QPoint(2880 / 15, 6660 / 15 + height))
      << "a command of the panel at its design place, below the menu bar";

  // After the resize the scale must be exactly 2, which holds only if the mapping measures the
  // space below the bar rather than the whole window.
  t.window.resize(t.window.window_size_for(QSize(1484, 1104)));
  EXPECT_DOUBLE_EQ(t.window.mapping().scale(), 2.0) << "the design scales in the space below the bar";
}

TEST(MenuBar, TheHelpMenuOpensHowToPlayTheShortcutsAndAboutInTheGamesLanguage) {
  for (const char* language : {"En", "Fr"}) {
    SCOPED_TRACE(language);
    Harness t(language);
    // Keyboard shortcuts is opened first; How to play then reuses that same help window and
    // changes its topic.
    t.window.action_for(MenuCommand::KeyboardShortcuts)->trigger();
    HelpWindow* help = t.window.help_window();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->topic(), HelpTopic::KeyboardShortcuts);
    EXPECT_TRUE(help->windowTitle().contains(QString::fromLatin1(kAppVersion)));
    const QString shortcuts = help->page(HelpTopic::KeyboardShortcuts)->toPlainText();
    // Each shortcut of the game's list must appear on the shortcuts page; of several sequences
    // split at "; ", only the first is looked for.
    for (const MenuEntry& entry : t.game.view().board_menu) {
      if (entry.shortcut.empty()) continue;
      EXPECT_TRUE(shortcuts.contains(QString::fromStdString(entry.shortcut).split(QStringLiteral("; ")).front()))
          << entry.shortcut;
    }
    t.window.action_for(MenuCommand::HowToPlay)->trigger();
    EXPECT_EQ(t.window.help_window(), help) << "one help window";
    EXPECT_EQ(help->topic(), HelpTopic::HowToPlay);
    // The page's accessible name is the How to play command's text in the harness language.
    EXPECT_EQ(help->page(HelpTopic::HowToPlay)->accessibleName(),
              to_qstring(text(language, Text::HowToPlayCommand)));

    t.window.action_for(MenuCommand::About)->trigger();
    AboutWindow* about = t.window.about_window();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), to_qstring(text(language, Text::AboutCommand)));
    // The about_name label carries the version, as the help window's title does.
    EXPECT_TRUE(about->findChild<QLabel*>(QStringLiteral("about_name"))->text().contains(QString::fromLatin1(kAppVersion)));
  }
}

TEST(MenuBar, TheHelpWindowFollowsASwitchOfLanguage) {
  Harness t;
  t.window.action_for(MenuCommand::HowToPlay)->trigger();
  // Switched after the help window is open: its page name must follow into French without
  // reopening it.
  t.window.action_for(MenuCommand::French)->trigger();
  EXPECT_EQ(t.window.help_window()->page(HelpTopic::HowToPlay)->accessibleName(), QStringLiteral("Comment jouer"));
}

// What a screen reader finds: a menu bar of six menus named without their mnemonic marks,
// menu items named by their captions, with their shortcuts and whether they can act.
TEST(MenuBar, IsAnAccessibleMenuBarOfMenuItemsWithTheirShortcuts) {
  Harness t;
  // A puzzle being built keeps Print disabled, checked below through its accessible state.
  t.game.start_puzzle();
  t.window.sync();
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(t.window.menu_bar());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->role(), QAccessible::MenuBar);
  ASSERT_EQ(bar->childCount(), kMenuGroupCount - 1) << "Colours is inside View";
  // Each child of the bar is a menu title item, in bar order, named like menu_titles with the '&'
  // removed.
  for (int group = 0; group < kMenuGroupCount - 1; ++group) {
    QAccessibleInterface* title = bar->child(group);
    EXPECT_EQ(title->role(), QAccessible::MenuItem);
    EXPECT_EQ(title->text(QAccessible::Name),
              without_mnemonic(to_qstring(t.game.view().menu_titles[static_cast<std::size_t>(group)])));
  }
  QAccessibleInterface* game_menu = QAccessible::queryAccessibleInterface(t.menus().front());
  ASSERT_NE(game_menu, nullptr);
  EXPECT_EQ(game_menu->role(), QAccessible::PopupMenu);
  bool found_print = false;
  // Separators are children of the Game menu too and are skipped; every other child must be a menu
  // item.
  for (int i = 0; i < game_menu->childCount(); ++i) {
    QAccessibleInterface* item = game_menu->child(i);
    if (item->role() == QAccessible::Separator) continue;
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
    // Print is found by its caption; found_print makes the test fail if no item had that name.
    if (item->text(QAccessible::Name) == QStringLiteral("Print\u2026")) {
      found_print = true;
      EXPECT_EQ(item->text(QAccessible::Accelerator), QStringLiteral("Ctrl+P"));
      EXPECT_TRUE(item->state().disabled) << "nothing to print while a puzzle is being built";
    }
  }
  EXPECT_TRUE(found_print);

  // The keys, as a screen reader reads them from AT-SPI: "mnemonic;path;accelerator".
  const auto bindings = [](QAccessibleInterface* item) {
    QAccessibleActionInterface* actions = item->actionInterface();
    if (actions == nullptr || actions->actionNames().isEmpty()) return QString();
    return actions->keyBindingsForAction(actions->actionNames().front()).join(QLatin1Char(';'));
  };
  // The Game menu gives its mnemonic letter, then Alt with that letter as the path, and no
  // accelerator.
  EXPECT_EQ(bindings(bar->child(0)), QStringLiteral("g;<Alt>g;")) << "the Game menu";
  const struct {
    MenuCommand command;
    const char* keys;
  } entries[] = {
      {MenuCommand::NewPuzzle, ";;<Control>n"},
      {MenuCommand::Redo, ";;<Control><Shift>z"},
      {MenuCommand::FullScreen, ";;F11"},
      {MenuCommand::Statistics, ";;"},
  };
  // Menu entries give no mnemonic and no path, only the accelerator; an entry without a shortcut,
  // such as Statistics, gives the two separators alone.
  for (const auto& entry : entries) {
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(t.window.action_for(entry.command));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
    EXPECT_EQ(bindings(item), QString::fromLatin1(entry.keys)) << item->text(QAccessible::Name).toStdString();
  }
  QMenu* colours = t.window.findChild<QMenu*>(QStringLiteral("menu_colours"));
  ASSERT_NE(colours, nullptr);
  // The Colours submenu's path names its parent menu's key before its own letter, joined by ':'.
  EXPECT_EQ(bindings(QAccessible::queryAccessibleInterface(colours->menuAction())), QStringLiteral("c;<Alt>v:c;"))
      << "a submenu's path goes through its menu";
}

// Keys as the desktop delivers them (through Qt's shortcut map): Alt and a menu's underlined
// letter open it, the arrows and Enter pick an entry, F1 opens How to play.
TEST(MenuBar, IsUsedFromTheKeyboard) {
  for (const char* language : {"En", "Fr"}) {
    SCOPED_TRACE(language);
    Harness t(language);
    // Key clicks go through the shortcut map only for the active window, so the window is
    // activated and awaited before each key.
    QApplication::setActiveWindow(&t.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.window));

    // The Help menu's mnemonic letter differs by language: A in French, H in English.
    const Qt::Key help_letter = std::string(language) == "Fr" ? Qt::Key_A : Qt::Key_H;
    QTest::keyClick(&t.window, help_letter, Qt::AltModifier);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), QStringLiteral("menu_help"));
    QTest::keyClick(popup, Qt::Key_Down);  // from How to play to Keyboard shortcuts
    QTest::keyClick(popup, Qt::Key_Return);
    ASSERT_NE(t.window.help_window(), nullptr);
    EXPECT_TRUE(t.window.help_window()->isVisible());
    EXPECT_EQ(t.window.help_window()->topic(), HelpTopic::KeyboardShortcuts);
    t.window.help_window()->close();

    // The window is made active again after the help window closes, before F1 is sent.
    QApplication::setActiveWindow(&t.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.window));
    // F1 opens How to play, reusing the help window closed above.
    QTest::keyClick(&t.window, Qt::Key_F1);
    EXPECT_TRUE(t.window.help_window()->isVisible());
    EXPECT_EQ(t.window.help_window()->topic(), HelpTopic::HowToPlay);
  }
}

// An entry that cannot act now is still reached by the arrows, so that a screen reader reads
// it (as unavailable) instead of passing over it; Enter on it does nothing.
TEST(MenuBar, TheArrowsReachEntriesThatCannotActAndUndosKeysSayWhyNothingHappens) {
  Harness t;
  // A puzzle in play with nothing done yet, so Undo is disabled.
  t.load_corner_puzzle();
  QApplication::setActiveWindow(&t.window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&t.window));
  QAction* undo = t.window.action_for(MenuCommand::Undo);
  ASSERT_FALSE(undo->isEnabled()) << "nothing to undo yet";

  // Alt+E opens the Edit menu through its mnemonic.
  QTest::keyClick(&t.window, Qt::Key_E, Qt::AltModifier);
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->objectName(), QStringLiteral("menu_edit"));
  // If the first entry is not already active when the menu opens, one Down reaches it.
  if (popup->activeAction() != undo) QTest::keyClick(popup, Qt::Key_Down);
  EXPECT_EQ(popup->activeAction(), undo) << "the first entry, though it cannot act";
  QTest::keyClick(popup, Qt::Key_Down);
  EXPECT_EQ(popup->activeAction(), t.window.action_for(MenuCommand::Redo));
  // Enter on Redo must not reach the game's redo, whose spoken answer would contain "Nothing".
  QTest::keyClick(popup, Qt::Key_Return);
  EXPECT_EQ(t.game.view().speech.announcement.find("Nothing"), std::string::npos) << "a disabled entry does nothing";
  popup->close();

  // Its keys still say why nothing happens.
  t.window.setFocus();
  QTest::keyClick(&t.window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(t.game.view().speech.announcement, "Nothing to undo.");
  QTest::keyClick(&t.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t.game.view().speech.announcement, "Nothing to redo.");
}

TEST(SkipBuildInTheWindow, AClickOnTheBoardOrAKeyFinishesThePuzzleBeingBuilt) {
  // The same finish is tried once by a click and once by a key, each on a fresh harness.
  for (const bool by_key : {false, true}) {
    SCOPED_TRACE(by_key ? "a key" : "a click");
    Harness t;
    t.game.start_puzzle();
    t.window.sync();
    // turn_timer runs while a puzzle is built and must stop once the build is finished.
    auto* timer = t.window.findChild<QTimer*>(QStringLiteral("turn_timer"));
    ASSERT_TRUE(timer->isActive());
    if (by_key) {
      // A plain key with text, sent straight to the window.
      QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
      QApplication::sendEvent(&t.window, &space);
    } else {
      // The centre of cell (4, 4), moved from board to window coordinates by the design area's
      // top-left.
      const QPointF at = QPointF(t.window.design_rect().topLeft()) + QRectF(BoardWidget::cell_rect(4, 4)).center();
      QMouseEvent press(QEvent::MouseButtonPress, at, t.window.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QApplication::sendEvent(&t.window, &press);
    }
    EXPECT_FALSE(t.game.building());
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(t.game.play().in_play());
    // Finishing the build makes Print act, as loading a puzzle does.
    EXPECT_TRUE(t.window.action_for(MenuCommand::Print)->isEnabled());
  }
}

TEST(SkipBuildInTheWindow, AModifierAloneDoesNotFinishIt) {
  Harness t;
  t.game.start_puzzle();
  t.window.sync();
  // A bare Ctrl press carries only a modifier, so the build must go on.
  QKeyEvent control(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
  QApplication::sendEvent(&t.window, &control);
  EXPECT_TRUE(t.game.building()) << "Ctrl, on its way to a shortcut, is no key of its own";
}

}  // namespace
}  // namespace gridlark::ui

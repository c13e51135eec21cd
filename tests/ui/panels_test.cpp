// The window's panels on their own: each shows a hand-made view, touches only what changed,
// and reports clicks; the key table says what a key asks of the board.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "ui/clickable_label.h"
#include "ui/command_buttons.h"
#include "ui/design_layout.h"
#include "ui/game_menus.h"
#include "ui/key_table.h"
#include "ui/readable_colours.h"
#include "ui/status_panel.h"
#include "ui/word_list_panel.h"

namespace gridlark::ui {
namespace {

// The colour these tests use for placed words and for a notice.
constexpr Colour kPlaced = kHighlight;

void send_mouse(QWidget* target, QEvent::Type type) {
  // A press or double-click holds the left button; a release reports no button held, as a real
  // release does.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, held,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// A press followed by a release on the same widget, the pair a click needs.
void click(QWidget* target) {
  send_mouse(target, QEvent::MouseButtonPress);
  send_mouse(target, QEvent::MouseButtonRelease);
}

// Records a failure naming the child when none has that name and type; the null result is still
// returned.
template <typename Widget = ClickableLabel>
Widget* child(QWidget& window, const QString& name) {
  auto* found = window.findChild<Widget*>(name);
  EXPECT_NE(found, nullptr) << name.toStdString();
  return found;
}

// CAR placed, CAT chosen, ZOOMS still to place.
GameView list_view() {
  GameView view;
  // The list is reset to the unplaced colour and filled with three words; label 2 (CAT, after the
  // heading at 0 and CAR at 1) is framed, and only CAR is marked placed.
  view.word_list.reset(kLightYellow);
  view.word_list.fill({"CAR", "CAT", "ZOOMS"}, kPlaced);
  view.word_list.frame(2);
  view.word_list.show_placed({true, false, false}, kPlaced, kLightYellow);
  return view;
}

struct WordListHarness {
  WordListHarness() {
    // The window takes the design size and the layout is applied with an unscaled mapping, so
    // fonts are fitted at scale 1.
    window.resize(DesignMapping::design_size());
    layout.apply(DesignMapping());
    panel.fit_fonts(1);
  }
  // Labels are named "word_<i>"; label 0 holds the first heading and the words follow it.
  ClickableLabel* word(int i) { return child(window, QStringLiteral("word_%1").arg(i)); }

  QWidget window;
  DesignLayout layout;
  WordListPanel panel{window, layout};
};

TEST(WordListPanel, ShowsHeadingsWithWhatIsLeftPlacedWordsStruckAndTheChosenWordFramed) {
  WordListHarness t;
  t.panel.show_view(list_view(), false);
  // Each length has a heading with the count left in brackets: CAR placed leaves one of the two
  // three-letter words, giving "3 (1)".
  EXPECT_EQ(t.word(0)->text(), QStringLiteral("   3 (1)"));
  EXPECT_EQ(t.word(1)->text(), QStringLiteral("CAR"));
  EXPECT_TRUE(t.word(1)->font().strikeOut());
  EXPECT_EQ(t.word(1)->textColour(), shown_colour(kPlaced));
  EXPECT_FALSE(t.word(2)->font().strikeOut());
  EXPECT_TRUE(t.word(2)->borderVisible());
  EXPECT_FALSE(t.word(1)->borderVisible());
  EXPECT_EQ(t.word(4)->text(), QStringLiteral("ZOOMS"));
  // Labels past the last word are blank.
  EXPECT_EQ(t.word(5)->text(), QString());

  // A new layout keeps the strike-through.
  t.panel.fit_fonts(1.5);
  EXPECT_TRUE(t.word(1)->font().strikeOut());
  EXPECT_GT(t.word(2)->font().pixelSize(), 11);
}

TEST(WordListPanel, EveryChangeOfALabelShowsThoughSeveralComeTogether) {
  WordListHarness t;
  GameView view = list_view();
  t.panel.show_view(view, false);

  // CAT placed and ZOOMS chosen in one step: strike, colour and both frames move at once.
  view.word_list.frame(4);
  view.word_list.show_placed({true, true, false}, kPlaced, kLightYellow);
  t.panel.show_view(view, true);
  EXPECT_EQ(t.word(0)->text(), QStringLiteral("   3 (0)"));
  EXPECT_TRUE(t.word(2)->font().strikeOut());
  EXPECT_EQ(t.word(2)->textColour(), shown_colour(kPlaced));
  EXPECT_FALSE(t.word(2)->borderVisible());
  EXPECT_TRUE(t.word(4)->borderVisible());

  // Undone: the same captions, only the strike and colour go back.
  t.panel.show_view(list_view(), false);
  EXPECT_FALSE(t.word(2)->font().strikeOut());
  EXPECT_EQ(t.word(2)->textColour(), shown_colour(kLightYellow));
}

TEST(WordListPanel, ReportsClicksAndDoubleClicksWithTheLabelsIndex) {
  WordListHarness t;
  t.panel.show_view(list_view(), false);
  std::vector<int> clicked;
  std::vector<int> doubled;
  QObject::connect(&t.panel, &WordListPanel::wordClicked, [&clicked](int i) { clicked.push_back(i); });
  QObject::connect(&t.panel, &WordListPanel::wordDoubleClicked, [&doubled](int i) { doubled.push_back(i); });
  click(t.word(4));
  // A blank label far down the list still reports its own index.
  send_mouse(t.word(67), QEvent::MouseButtonDblClick);
  EXPECT_EQ(clicked, std::vector<int>{4});
  EXPECT_EQ(doubled, std::vector<int>{67});
}

TEST(CommandButtons, ShowTheViewsCaptionsAndColoursAndRunTheirHandlers) {
  QWidget window;
  DesignLayout layout;
  std::vector<CommandButtons::Handler> ran;
  // The runner records which Game member each button would run, so the wiring is checked without a
  // game.
  CommandButtons buttons(window, layout, [&ran](CommandButtons::Handler handler) { ran.push_back(handler); });
  GameView view;
  view.generate_button = {"Generate", kPlaced};
  view.language_button = {"Fran\xE7" "ais", kLightYellow};
  buttons.show_view(view, false);
  EXPECT_EQ(child(window, QStringLiteral("generate"))->text(), QStringLiteral("Generate"));
  EXPECT_EQ(child(window, QStringLiteral("generate"))->textColour(), shown_colour(kPlaced));
  EXPECT_EQ(child(window, QStringLiteral("switch_language"))->text(), QString::fromUtf8("Français"));

  // Only the colour changes; the second update must still repaint it.
  view.generate_button.colour = kLightYellow;
  buttons.show_view(view, true);
  EXPECT_EQ(child(window, QStringLiteral("generate"))->textColour(), shown_colour(kLightYellow));

  const struct {
    const char* name;
    CommandButtons::Handler handler;
  } cases[] = {
      {"erase", &Game::erase_selected_cell}, {"generate", &Game::start_puzzle},
      {"quit", &Game::quit},                 {"switch_language", &Game::switch_language},
      {"web_page", &Game::open_home_page},   {"update", &Game::check_for_update},
  };
  for (const auto& c : cases) {
    ran.clear();
    click(child(window, QString::fromLatin1(c.name)));
    ASSERT_EQ(ran.size(), 1u) << c.name;
    // Member pointers compare equal only when they name the same member.
    EXPECT_TRUE(ran[0] == c.handler) << c.name;
  }
}

TEST(StatusPanel, ShowsTheViewsTextsAndTheNoticesColour) {
  QWidget window;
  DesignLayout layout;
  StatusPanel panel(window, layout);
  GameView view;
  // The view's texts are shown as given; an emptied length later blanks its label.
  view.across_length = "3";
  view.down_length = "12";
  view.clock = "1:05";
  view.puzzle_label = "No 48213 \xB7 EN";
  view.level_caption = "Level: Hard";
  view.copyright_colour = kPlaced;
  panel.show_view(view, false);
  const auto text = [&window](const char* name) { return child<QLabel>(window, QString::fromLatin1(name))->text(); };
  EXPECT_EQ(text("across_length"), QStringLiteral("3"));
  EXPECT_EQ(text("down_length"), QStringLiteral("12"));
  EXPECT_EQ(text("clock"), QStringLiteral("1:05"));
  EXPECT_EQ(text("puzzle_number"), QString::fromUtf8("No 48213 · EN"));
  EXPECT_EQ(text("level"), QStringLiteral("Level: Hard"));
  // across_caption is not set in the view, so its text comes from the panel itself.
  EXPECT_EQ(text("across_caption"), QStringLiteral("Horizontal"));
  EXPECT_EQ(child<QLabel>(window, QStringLiteral("copyright"))->palette().color(QPalette::WindowText),
            shown_colour(kPlaced));

  view.across_length.clear();
  view.clock = "1:06";
  panel.show_view(view, true);
  EXPECT_EQ(text("across_length"), QString());
  EXPECT_EQ(text("clock"), QStringLiteral("1:06"));
}

// Finds an action on the window by exact caption, or returns null.
QAction* action_named(QWidget& window, const char* caption) {
  for (QAction* action : window.actions())
    if (action->text() == QString::fromLatin1(caption)) return action;
  return nullptr;
}

TEST(GameMenus, PutTheViewsCommandsOnTheWindowAndKeepTheirActionsWhileTheCommandsStay) {
  QWidget window;
  GameMenus menus(window);
  std::vector<MenuCommand> chosen;
  QObject::connect(&menus, &GameMenus::commandChosen, [&chosen](MenuCommand command) { chosen.push_back(command); });
  GameView view;
  // Undo's flags leave it disabled; Redo carries two shortcuts in one string; Easy and Hard are
  // checkable, with only Hard checked.
  view.board_menu = {{MenuCommand::Undo, MenuGroup::Edit, "Undo", "Ctrl+Z", false, false, false},
                     {MenuCommand::Redo, MenuGroup::Edit, "Redo", "Ctrl+Shift+Z; Ctrl+Y"},
                     {MenuCommand::EasyLevel, MenuGroup::Level, "Easy", "", true, false},
                     {MenuCommand::HardLevel, MenuGroup::Level, "Hard", "", true, true}};
  view.menu_titles = {"&Game", "&Edit", "H&ints", "&Level", "L&anguage", "&Help"};
  menus.show_view(view);
  // Each entry becomes one action added to the window itself.
  ASSERT_EQ(window.actions().size(), 4);
  QAction* redo = menus.action_for(MenuCommand::Redo);
  ASSERT_EQ(redo, action_named(window, "Redo"));
  EXPECT_EQ(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                                     QKeySequence(QStringLiteral("Ctrl+Y"))}));
  EXPECT_EQ(redo->shortcutContext(), Qt::WindowShortcut);
  EXPECT_FALSE(menus.action_for(MenuCommand::Undo)->isEnabled());
  EXPECT_TRUE(menus.action_for(MenuCommand::HardLevel)->isChecked());
  // A command absent from the view has no action.
  EXPECT_EQ(menus.action_for(MenuCommand::Check), nullptr);
  // The bar's menus follow menu_titles in order.
  EXPECT_EQ(menus.menu_bar()->actions()[1]->text(), QStringLiteral("&Edit"));

  redo->trigger();
  EXPECT_EQ(chosen, std::vector<MenuCommand>{MenuCommand::Redo});

  // Another language, the same commands: the same actions, retitled.
  view.board_menu[1].caption = "R\xE9tablir";
  view.board_menu[2].checked = true;
  view.board_menu[3].checked = false;
  view.menu_titles[1] = "\xC9&dition";
  menus.show_view(view);
  EXPECT_EQ(menus.action_for(MenuCommand::Redo), redo);
  EXPECT_EQ(redo->text(), QString::fromUtf8("Rétablir"));
  EXPECT_TRUE(menus.action_for(MenuCommand::EasyLevel)->isChecked());
  EXPECT_FALSE(menus.action_for(MenuCommand::HardLevel)->isChecked());
  EXPECT_EQ(menus.menu_bar()->actions()[1]->text(), QString::fromUtf8("É&dition"));

  // Dropping Hard from the view removes its action from the window and from action_for.
  view.board_menu.pop_back();
  menus.show_view(view);
  EXPECT_EQ(window.actions().size(), 3);
  EXPECT_EQ(menus.action_for(MenuCommand::HardLevel), nullptr);
}

// Play keys are told by key and modifiers; letters come from the event text, upper-cased to one
// Windows-1252 character, and Ctrl or Alt with a letter gives neither.
TEST(KeyTable, TellsPlayKeysAndLettersFromEverythingElse) {
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    std::optional<PlayKey> play;
    std::optional<char> letter;
  } cases[] = {
      {Qt::Key_Left, Qt::NoModifier, "", PlayKey::Left, {}},
      {Qt::Key_Down, Qt::NoModifier, "", PlayKey::Down, {}},
      {Qt::Key_Return, Qt::NoModifier, "\r", PlayKey::Enter, {}},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", PlayKey::Enter, {}},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", PlayKey::Backspace, {}},
      {Qt::Key_Delete, Qt::NoModifier, "", PlayKey::Delete, {}},
      {Qt::Key_Escape, Qt::NoModifier, "", PlayKey::Escape, {}},
      {Qt::Key_Tab, Qt::NoModifier, "\t", PlayKey::Tab, {}},
      {Qt::Key_Backtab, Qt::ShiftModifier, "", PlayKey::BackTab, {}},
      {Qt::Key_Right, Qt::ControlModifier, "", PlayKey::NextAcrossRun, {}},
      {Qt::Key_Left, Qt::ControlModifier, "", PlayKey::PreviousAcrossRun, {}},
      {Qt::Key_Down, Qt::ControlModifier, "", PlayKey::NextDownRun, {}},
      {Qt::Key_Up, Qt::ControlModifier, "", PlayKey::PreviousDownRun, {}},
      {Qt::Key_J, Qt::ControlModifier, "\n", PlayKey::NextRunWithEmptyCells, {}},
      {Qt::Key_C, Qt::NoModifier, "c", {}, 'C'},
      {Qt::Key_C, Qt::ShiftModifier, "C", {}, 'C'},
      {Qt::Key_Eacute, Qt::NoModifier, "\u00e9", {}, '\xC9'},
      {Qt::Key_C, Qt::ControlModifier, "\x03", {}, {}},
      {Qt::Key_C, Qt::AltModifier, "c", {}, {}},
      {Qt::Key_1, Qt::NoModifier, "1", {}, {}},
      {Qt::Key_unknown, Qt::NoModifier, "\u03b1", {}, {}},  // alpha: no Windows-1252 capital
      {Qt::Key_unknown, Qt::NoModifier, "\u00df", {}, {}},  // sharp s: upper-cased, two letters
      {Qt::Key_F2, Qt::NoModifier, "", {}, {}},
  };
  // Each row is turned into a key event and looked up; the play key and the letter must both
  // match, empty where the row leaves them empty.
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
    const BoardKey found = KeyTable::look_up(event);
    EXPECT_EQ(found.key, c.play) << c.key << " " << c.text;
    EXPECT_EQ(found.letter, c.letter) << c.key << " " << c.text;
  }
}

}  // namespace
}  // namespace gridlark::ui

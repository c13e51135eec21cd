// How the game treats the player: routine news in the window rather than in a box (in the
// Modern look), the solved panel's figures, a pause that stops the clock and is kept, the
// clock held while a dialog is open, no board in progress thrown away without asking, and a
// selection frame that never rests on a block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/play/board_geometry.h"
#include "core/shell/result_text.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/game_fixture.h"

namespace gridlark {
namespace {

// Each test starts from a game loaded with English text and the given look, with the corner puzzle
// restored from entre.txt: the board is in play, no word is placed yet, and the clock runs on the
// fake time. ClassicManners reuses all of this and changes only the look.
class Manners : public ::testing::Test {
 protected:
  // The order matters. The time source is set before anything reads the clock. grilmo.ini is
  // written before load() so that the look and language take effect. entre.txt is written before
  // restore_puzzle() reads it.
  explicit Manners(const char* look = "Modern") {
    fx.game->play().set_time_source(time);
    fx.write("grilmo.ini", std::string("[Settings]\r\nText language=En\r\nLook=") + look + "\r\n");
    fx.game->load();
    fx.write("entre.txt", corner_puzzle());
    fx.game->restore_puzzle();
  }
  Game& game() { return *fx.game; }
  // Presses with button 1 (button 2 opens the menu instead) at 140 past the cell's left and top
  // edges, which is inside cell (x, y).
  void select(int x, int y) { game().press_at(1, cell_left(x) + 140.0, cell_top(y) + 140.0); }
  // CAT across from the corner: one word on the board, the puzzle in progress.
  void place_cat() {
    // At (2, 1) only the across run passes through the cell, so CAT (label 2) has one place to go.
    // The ASSERT below is fatal only to this helper: the test goes on after a failure unless the
    // caller checks.
    select(2, 1);
    game().choose_word(2);
    game().place_chosen_word(2);
    ASSERT_TRUE(game().play().in_progress());
  }
  void clock_ticks(int seconds) {
    // The fake time moves first and the tick then reads it. A tick without an advance leaves the
    // shown clock where it was.
    time.advance_seconds(seconds);
    game().clock_tick();
  }

  // Declared before fx, so the fake time is built before the game and destroyed after it.
  FakeTime time;
  GameFixture fx;
};

class ClassicManners : public Manners {
 protected:
  // Only the Look= value written to grilmo.ini differs from the Modern fixture.
  ClassicManners() : Manners("Classic") {}
};

TEST_F(Manners, RoutineNewsGoesToTheWindowAndIsAnnouncedNeverToABox) {
  select(1, 1);  // both runs are three long: CAT could go either way
  game().choose_word(2);
  game().place_chosen_word(2);
  EXPECT_TRUE(fx.messages.shown.empty()) << "no box to dismiss";
  EXPECT_EQ(game().view().news_text, "Use a different cell");
  // news_count rises on every news, even when the text repeats, so the window can show the same
  // line again.
  const std::uint32_t first = game().view().news_count;
  game().place_chosen_word(2);
  EXPECT_EQ(game().view().news_count, first + 1) << "the same news told twice shows twice";
  // find() returning 0 means the announcement begins with the news text. Anything said after it is
  // not checked.
  EXPECT_EQ(game().view().speech.announcement.find("Use a different cell"), 0u);

  // Copying before the puzzle is solved gives a news line, not a box.
  game().run_menu_command(MenuCommand::CopyResult);
  EXPECT_EQ(game().view().news_text, "Solve the puzzle first: then its result can be copied.");
  EXPECT_TRUE(fx.messages.shown.empty());
}

TEST_F(ClassicManners, TheClassicLookKeepsItsBoxes) {
  select(1, 1);
  game().choose_word(2);
  game().place_chosen_word(2);
  ASSERT_EQ(fx.messages.shown.size(), 1u);
  EXPECT_EQ(fx.messages.shown[0].text, "Use a different cell");
}

TEST_F(Manners, ASolvedPuzzleFillsThePanelInsteadOfABox) {
  FakeClipboard clipboard;
  game().set_clipboard(clipboard);
  // The clock runs from the restore, even before any move. These 75 seconds are what the panel
  // shows as "Time: 1:15".
  clock_ticks(75);
  const struct {
    int x, y, label;
  } moves[] = {{2, 1, 2}, {1, 2, 1}, {4, 3, 4}, {5, 3, 4}};  // CAT, CAR, ZOOMS does not fit, ZOO
  for (const auto& move : moves) {
    select(move.x, move.y);
    game().choose_word(move.label == 4 ? 3 : move.label);
    game().place_chosen_word(move.label == 4 ? 3 : move.label);
  }
  ASSERT_TRUE(game().play().solved());
  EXPECT_TRUE(fx.messages.shown.empty());
  const std::vector<std::string> expected = {"Well done!", "Time: 1:15", "Hints: 0"};
  ASSERT_GE(game().view().solved_lines.size(), 3u);
  // Only the first three lines are compared, so the panel may hold further lines without breaking
  // this test.
  EXPECT_EQ(std::vector<std::string>(game().view().solved_lines.begin(), game().view().solved_lines.begin() + 3), expected);

  game().run_menu_command(MenuCommand::CopyResult);
  EXPECT_EQ(clipboard.texts.size(), 1u);
  EXPECT_EQ(game().view().news_text, "Result copied to the clipboard.");

  // Undo takes the last word off the board, so the puzzle is unsolved and the panel empties.
  game().run_menu_command(MenuCommand::Undo);
  EXPECT_TRUE(game().view().solved_lines.empty()) << "no longer solved";
}

TEST_F(Manners, APauseStopsTheClockHidesTheBoardAndIsKept) {
  place_cat();
  clock_ticks(10);
  game().run_menu_command(MenuCommand::Pause);
  ASSERT_TRUE(game().view().paused);
  // The clock stood at 10 seconds when the pause began. The 600 seconds that pass while paused add
  // nothing.
  clock_ticks(600);
  EXPECT_EQ(game().view().clock, "0:10");
  select(1, 2);
  game().choose_word(1);
  game().place_chosen_word(1);
  EXPECT_EQ(game().play().player_grid().at(1, 2), kFreeCell) << "nothing is played on a hidden board";
  const auto resume = [&] {
    // The Pause command keeps its entry and shows "Resume" while paused. The caption is read from
    // the live menu.
    for (const MenuEntry& entry : game().view().board_menu)
      if (entry.command == MenuCommand::Pause) return entry.caption;
    return std::string();
  }();
  EXPECT_EQ(resume, "Resume");
  // The pause is written to the progress file at once, so a second Game on the same folders can
  // find it.
  EXPECT_NE(fx.read("gridlark-progress.txt").find("paused=1\r\n"), std::string::npos);

  // The next start finds it paused, with its time.
  Game again({GRIDLARK_DATA, fx.files.path()}, fx.messages, 2);
  again.play().set_time_source(time);
  again.load();
  // startup_tick() brings the saved board back, and the pause with it. The 30 seconds below pass
  // while paused and add nothing. After Pause again, 5 seconds give 10 + 5 = 0:15.
  again.startup_tick();
  EXPECT_TRUE(again.view().paused);
  time.advance_seconds(30);
  again.clock_tick();
  EXPECT_EQ(again.view().clock, "0:10");
  again.run_menu_command(MenuCommand::Pause);
  time.advance_seconds(5);
  again.clock_tick();
  EXPECT_EQ(again.view().clock, "0:15");
  // Once unpaused, the file has no paused= key at all, rather than paused=0.
  EXPECT_EQ(fx.read("gridlark-progress.txt").find("paused="), std::string::npos) << "an unpaused file is as before";
}

TEST_F(Manners, TheClockStandsStillWhileADialogIsOpen) {
  clock_ticks(4);
  game().hold_clock(true);
  // Holds are counted. Two holds need two releases: after 4 s, 200 s pass held, and 3 s after the
  // last release give "0:07".
  game().hold_clock(true);  // a second window over the first
  clock_ticks(100);
  game().hold_clock(false);
  clock_ticks(100);
  EXPECT_EQ(game().view().clock, "0:04") << "held until both let go";
  game().hold_clock(false);
  clock_ticks(3);
  EXPECT_EQ(game().view().clock, "0:07");
}

TEST_F(Manners, ABoardInProgressIsLeftOnlyWhenThePlayerAgrees) {
  struct Case {
    const char* what;
    MessageAnswer answer;
    bool left;
  };
  // "kept": the answer No leaves the board in play and starts no build. "left": the answer Yes
  // starts building. Each round rewrites and restores the corner puzzle first. run_ticks() then
  // ends any build, so the next round starts from a board in play.
  for (const Case& c : {Case{"kept", MessageAnswer::No, false}, Case{"left", MessageAnswer::Yes, true}}) {
    SCOPED_TRACE(c.what);
    fx.write("entre.txt", corner_puzzle());
    game().restore_puzzle();
    place_cat();
    fx.messages.shown.clear();
    fx.messages.answer = c.answer;
    game().start_puzzle();
    ASSERT_EQ(fx.messages.shown.size(), 1u);
    EXPECT_EQ(fx.messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(game().building(), c.left);
    EXPECT_EQ(game().play().in_progress(), !c.left);
    fx.run_ticks();
  }
  // A board with nothing on it, or a solved one, goes without a question.
  fx.messages.shown.clear();
  // The answer is No here, so if a question were asked, the open would be refused. That it still
  // builds, with no box shown, proves the empty board asked nothing.
  fx.messages.answer = MessageAnswer::No;
  game().open_puzzle_number(48213);
  EXPECT_TRUE(game().building());
  EXPECT_TRUE(fx.messages.shown.empty());
}

TEST_F(Manners, TheFrameNeverRestsOnABlock) {
  const auto frame_on_free_cell = [&] {
    // The marker's left and top are mapped back to a cell, and the solution is checked there. This
    // checks what is drawn, not only the selection.
    const CellHit marked = marked_cell(game().view().marker_left, game().view().marker_top);
    return !is_blocked(game().solution().at(marked.x, marked.y));
  };
  EXPECT_TRUE(frame_on_free_cell()) << "set out for play";
  // The moves run one after another on the same game, each from where the last one left it, so
  // their order matters.
  const std::vector<std::pair<const char*, std::function<void()>>> moves = {
      {"a press on a block", [&] { select(4, 1); }},
      {"right into a block", [&] { select(3, 1); game().press_key(PlayKey::Right); }},
      {"down into a block", [&] { select(2, 1); game().press_key(PlayKey::Down); }},
      {"a new puzzle built", [&] { game().open_puzzle_number(7); fx.run_ticks(); }},
      {"the built puzzle skipped", [&] { game().open_puzzle_number(9); game().skip_build(); }},
      {"a puzzle restored", [&] { fx.write("entre.txt", corner_puzzle()); game().restore_puzzle(); }},
      {"undo after a reveal", [&] { select(1, 3); game().run_menu_command(MenuCommand::RevealWord);
                                    game().run_menu_command(MenuCommand::Undo); }},
  };
  for (const auto& [what, move] : moves) {
    SCOPED_TRACE(what);
    // Yes is the answer to any question about leaving a board in progress, so the moves that open
    // or restore a puzzle go ahead.
    fx.messages.answer = MessageAnswer::Yes;
    move();
    EXPECT_TRUE(frame_on_free_cell());
    const int x = game().play().selected_x();
    const int y = game().play().selected_y();
    // A selected_x of 0 means no cell is selected. Only a real selection is checked against the
    // blocks.
    if (x != 0) {
      EXPECT_FALSE(is_blocked(game().solution().at(x, y)));
    }
  }
}

}  // namespace
}  // namespace gridlark

namespace gridlark {
namespace {

// What a player who cannot see the window hears of the puzzle and of each choice made in the
// menus, in the game's language.
TEST_F(Manners, TheStatusAndEveryChoiceAreSpoken) {
  // Reads the announcement each time it is called, so every check sees what the last command said.
  const auto heard = [this] { return game().view().speech.announcement; };
  game().run_menu_command(MenuCommand::Undo);
  EXPECT_EQ(heard(), "Nothing to undo.");
  game().run_menu_command(MenuCommand::Redo);
  EXPECT_EQ(heard(), "Nothing to redo.");

  place_cat();
  clock_ticks(65);
  // Check counts as a hint, which is where "Hints: 1" comes from. The clock shows 65 seconds as
  // 1:05.
  game().run_menu_command(MenuCommand::Check);
  game().run_menu_command(MenuCommand::Status);
  ASSERT_TRUE(game().view().puzzle_label.empty()) << "a puzzle of no number";
  EXPECT_EQ(heard(), "Time: 1:05. Hints: 1. Words left: 3.") << "the list's four words less CAT";
  // status_text is called directly with a puzzle label and a level, which the board above lacks.
  // 184 seconds show as 3:04, and each part ends with ". ".
  EXPECT_EQ(status_text("En", "No 48213 \xB7 EN", "Level: Hard", 3 * 60 + 4, 2, 12),
            "No 48213 \xB7 EN. Level: Hard. Time: 3:04. Hints: 2. Words left: 12.");

  // Each choice is spoken as its setting's name and new value.
  game().run_menu_command(MenuCommand::HardLevel);
  EXPECT_EQ(heard(), "Level: Hard.");
  game().run_menu_command(MenuCommand::ClassicLook);
  EXPECT_EQ(heard(), "Look: Classic.");
  game().run_menu_command(MenuCommand::French);
  EXPECT_EQ(heard(), "Le jeu parle fran\xE7" "ais.");
  game().run_menu_command(MenuCommand::Status);
  // After French is chosen, the same status is spoken in French, with the French spacing before
  // each colon.
  EXPECT_EQ(heard(), "Temps : 1:05. Indices : 1. Mots restants : 3.");
}

}  // namespace
}  // namespace gridlark

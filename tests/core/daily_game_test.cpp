// The puzzle of the day and the player's record as the game keeps them: the day's puzzle
// opened, left and brought back, the record counted once per puzzle through restores, undos
// and restarts, the streak over days, and the result put on the clipboard.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/daily_file.h"
#include "core/files/player_record.h"
#include "core/files/puzzle_store.h"
#include "core/play/board_geometry.h"
#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/draw_search.h"
#include "core/shell/puzzle_link.h"
#include "core/shell/result_text.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/game_fixture.h"

namespace gridlark {
namespace {

constexpr CalendarDate kSaturday{2025, 3, 15};

// The record's row of a level.
RecordRow row_of(Difficulty level) { return static_cast<RecordRow>(static_cast<int>(level) - 1); }

CalendarDate day_after(const CalendarDate& day, int days = 1) { return *date_of_day_number(day_number(day) + days); }

class DailyGame : public ::testing::Test {
 protected:
  DailyGame() {
    // The Classic look: what the player is told comes in boxes.
    fx.write("grilmo.ini", "[Settings]\r\nText language=En\r\nLook=Classic\r\n");
    start(*fx.game);
  }
  void start(Game& game) {
    game.play().set_time_source(time);
    game.set_date_source([this] { return today; });
    game.set_clipboard(clipboard);
    game.load();
  }
  Game& game() { return *fx.game; }
  void select(int x, int y) { game().press_at(1, cell_left(x) + 140.0, cell_top(y) + 140.0); }
  void open_daily() {
    game().run_menu_command(MenuCommand::DailyPuzzle);
    fx.run_ticks();
  }
  // Reveals words until the board is solved: one hint per word revealed.
  void reveal_everything() {
    for (int y = 1; y <= kGridSize && !game().play().solved(); ++y) {
      for (int x = 1; x <= kGridSize && !game().play().solved(); ++x) {
        if (is_blocked(game().solution().at(x, y)) || !is_free(game().play().player_grid().at(x, y))) continue;
        select(x, y);
        game().run_menu_command(MenuCommand::RevealWord);
      }
    }
  }
  PuzzleNumber days_number(const CalendarDate& day, const char* language = "En") {
    LanguageWordLists store(GRIDLARK_DATA, language);
    CachedWordSource lists(store);
    return find_daily_puzzle(day, language, lists).number;
  }

  GameFixture fx;
  FakeTime time;
  FakeClipboard clipboard;
  CalendarDate today = kSaturday;
};

TEST_F(DailyGame, CtrlDBuildsTheDaysPuzzleAndThePanelSaysWhichDay) {
  const auto entry = std::find_if(game().view().board_menu.begin(), game().view().board_menu.end(),
                                  [](const MenuEntry& e) { return e.command == MenuCommand::DailyPuzzle; });
  ASSERT_NE(entry, game().view().board_menu.end());
  EXPECT_EQ(entry->caption, "Puzzle of the day");
  EXPECT_EQ(entry->shortcut, "Ctrl+D");

  game().run_menu_command(MenuCommand::DailyPuzzle);
  EXPECT_TRUE(game().view().turn_timer_running) << "built before the player's eyes";
  EXPECT_EQ(game().view().daily_caption, "") << "not in play while it is built";
  fx.run_ticks();
  EXPECT_EQ(game().identity().number(), days_number(kSaturday));
  EXPECT_EQ(game().identity().graded_level(), Difficulty::Hard) << "a Saturday";
  EXPECT_EQ(game().daily_day(), kSaturday);
  EXPECT_EQ(game().view().daily_caption, "Puzzle of the day 2025-03-15");
  game().switch_language();
  EXPECT_EQ(cp1252_to_utf8(game().view().daily_caption), "Grille du jour du 15/03/2025");
  EXPECT_TRUE(fx.messages.shown.empty());

  // Another puzzle is no day's puzzle.
  fx.generate_to_end();
  EXPECT_EQ(game().daily_day(), std::nullopt);
  EXPECT_EQ(game().view().daily_caption, "");
}

// The day's board comes back as it was left, clock and hints included, after other puzzles
// and after a restart; a new day gives a new puzzle.
TEST_F(DailyGame, ReopeningTheDaysPuzzleTheSameDayBringsItsBoardBack) {
  open_daily();
  select(1, 1);
  for (int x = 1; x <= kGridSize && game().play().hints_used() == 0; ++x) {
    select(x, 1);
    game().run_menu_command(MenuCommand::RevealWord);
  }
  time.advance_seconds(95);
  const Grid board = game().play().player_grid();
  const PuzzleNumber number = game().identity().number();
  ASSERT_EQ(game().play().hints_used(), 1);

  game().run_menu_command(MenuCommand::DailyPuzzle);
  EXPECT_FALSE(game().view().turn_timer_running) << "in play already: nothing happens";
  EXPECT_EQ(game().play().player_grid(), board);

  fx.generate_to_end();
  select(3, 3);
  game().run_menu_command(MenuCommand::RevealWord);
  time.advance_seconds(30);
  game().open_puzzle_number(77);  // left while it is being built
  game().tick();

  game().run_menu_command(MenuCommand::DailyPuzzle);
  EXPECT_FALSE(game().view().turn_timer_running) << "brought back, not built again";
  EXPECT_EQ(game().identity().number(), number);
  EXPECT_EQ(game().daily_day(), kSaturday);
  EXPECT_EQ(game().play().player_grid(), board);
  EXPECT_EQ(game().play().hints_used(), 1);
  EXPECT_EQ(game().play().clock_seconds(), 95);
  EXPECT_EQ(game().view().daily_caption, "Puzzle of the day 2025-03-15");
  time.advance_seconds(5);
  game().run_menu_command(MenuCommand::DailyPuzzle);
  game().quit();

  // The next start brings back the day's puzzle as the last puzzle, still the day's.
  Game next(ProgramFolders{GRIDLARK_DATA, fx.files.path()}, fx.messages, 2);
  start(next);
  next.startup_tick();
  EXPECT_EQ(next.identity().number(), number);
  EXPECT_EQ(next.daily_day(), kSaturday);
  EXPECT_EQ(next.play().player_grid(), board);
  EXPECT_EQ(next.play().clock_seconds(), 100);

  // The next day's puzzle is another one, built afresh.
  today = day_after(kSaturday);
  next.run_menu_command(MenuCommand::DailyPuzzle);
  EXPECT_TRUE(next.view().turn_timer_running);
  run_ticks(next);
  EXPECT_EQ(next.identity().number(), days_number(today));
  EXPECT_NE(next.identity().number(), number);
  EXPECT_EQ(next.view().daily_caption, "Puzzle of the day 2025-03-16");
  EXPECT_EQ(next.play().hints_used(), 0);
  ASSERT_EQ(fx.messages.shown.size(), 1u) << "yesterday's board in progress is left only when the player agrees";
  EXPECT_EQ(fx.messages.shown[0].buttons, MessageButtons::YesNo);
}

TEST_F(DailyGame, EachLanguageKeepsItsOwnDaysPuzzle) {
  open_daily();
  select(1, 1);
  game().run_menu_command(MenuCommand::RevealWord);
  const Grid english = game().play().player_grid();

  game().switch_language();
  open_daily();
  EXPECT_EQ(game().identity().number(), days_number(kSaturday, "Fr"));
  EXPECT_EQ(game().play().hints_used(), 0);

  game().switch_language();
  game().run_menu_command(MenuCommand::DailyPuzzle);
  EXPECT_FALSE(game().view().turn_timer_running);
  EXPECT_EQ(game().identity().number(), days_number(kSaturday, "En"));
  EXPECT_EQ(game().play().player_grid(), english);
}

// A puzzle counts once however often it comes back: restored at each start, undone and
// solved again; the record survives the game.
TEST_F(DailyGame, TheRecordCountsEachPuzzleOnceThroughRestoresUndosAndRestarts) {
  EXPECT_TRUE(game().record_summary().empty());
  EXPECT_FALSE(std::filesystem::exists(fx.file(kRecordFileName))) << "nothing recorded before a puzzle";
  fx.write("entre.txt", graded_corner_puzzle());
  game().startup_tick();
  game().restore_puzzle();  // set out again: still the same puzzle, started once
  const Difficulty level = game().identity().graded_level();
  ASSERT_NE(level, Difficulty::Any);
  const auto place = [&](Game& g, int x, int y, int label) {
    g.press_at(1, cell_left(x) + 140.0, cell_top(y) + 140.0);
    g.choose_word(label);
    g.place_chosen_word(label);
  };
  // The list: 0 "   3", 1 CAR, 2 CAT, 3 "   4", 4 RODE.
  place(game(), 2, 1, 2);
  place(game(), 1, 2, 1);
  time.advance_seconds(61);
  place(game(), 2, 3, 4);
  ASSERT_TRUE(game().play().solved());
  game().run_menu_command(MenuCommand::Undo);
  game().run_menu_command(MenuCommand::Redo);
  ASSERT_TRUE(game().play().solved());
  game().quit();

  Game next(ProgramFolders{GRIDLARK_DATA, fx.files.path()}, fx.messages, 2);
  start(next);
  next.startup_tick();
  ASSERT_TRUE(next.play().solved()) << "restored as it was left";
  next.press_at(1, cell_left(2) + 140.0, cell_top(3) + 140.0);
  next.erase_selected_cell();
  ASSERT_FALSE(next.play().solved());
  place(next, 2, 3, 4);
  ASSERT_TRUE(next.play().solved()) << "solved a second time";
  const RecordSummary summary = next.record_summary();
  EXPECT_EQ(summary.row(row_of(level)).started, 1);
  EXPECT_EQ(summary.row(row_of(level)).solved, 1);
  EXPECT_EQ(summary.row(row_of(level)).solved_without_hints, 1);
  EXPECT_EQ(summary.row(row_of(level)).best_seconds, 61);
  EXPECT_EQ(summary.row(RecordRow::Daily).started, 0);
  EXPECT_EQ(summary.solves_of(level), (std::vector<std::int64_t>{61}));
}

// The clock adds up every stretch the puzzle was in view, across pauses and a restart, and
// the record's best time is that sum: worked out here by hand from the fake clock.
TEST_F(DailyGame, TheClockAndTheBestTimeAddUpEveryStretchAcrossPausesAndARestart) {
  fx.write("entre.txt", graded_corner_puzzle());
  game().startup_tick();
  const Difficulty level = game().identity().graded_level();
  ASSERT_NE(level, Difficulty::Any);
  // In view 65 s, hidden 600 s, in view 100 s, hidden 50 s, in view 30 s: 195 s counted.
  time.advance_seconds(65);
  game().set_minimized(true);
  time.advance_seconds(600);
  game().set_minimized(false);
  time.advance_seconds(100);
  game().set_minimized(true);
  EXPECT_EQ(game().play().clock_seconds(), 165);
  time.advance_seconds(50);
  game().set_minimized(false);
  time.advance_seconds(30);
  game().clock_tick();
  EXPECT_EQ(game().view().clock, "3:15");
  game().quit();

  // Restarted: 195 s come back, then 40 s in view, 10 s hidden, 5 s in view: 240 s.
  Game next(ProgramFolders{GRIDLARK_DATA, fx.files.path()}, fx.messages, 2);
  start(next);
  next.startup_tick();
  EXPECT_EQ(next.play().clock_seconds(), 195);
  time.advance_seconds(40);
  next.set_minimized(true);
  time.advance_seconds(10);
  next.set_minimized(false);
  time.advance_seconds(5);
  const auto place = [&](int x, int y, int label) {
    next.press_at(1, cell_left(x) + 140.0, cell_top(y) + 140.0);
    next.choose_word(label);
    next.place_chosen_word(label);
  };
  // The list: 0 "   3", 1 CAR, 2 CAT, 3 "   4", 4 RODE.
  place(2, 1, 2);
  place(1, 2, 1);
  place(2, 3, 4);
  ASSERT_TRUE(next.play().solved());
  ASSERT_FALSE(fx.messages.shown.empty());
  EXPECT_TRUE(fx.messages.shown.back().text.starts_with("Well done! Puzzle solved in 4:00. Hints used: 0."))
      << fx.messages.shown.back().text;
  time.advance_seconds(500);
  EXPECT_EQ(next.play().clock_seconds(), 240) << "stopped at the solve";
  EXPECT_EQ(next.record_summary().row(row_of(level)).best_seconds, 240);
}

TEST_F(DailyGame, TheDaysPuzzlesSolvedDayAfterDayMakeTheStreak) {
  for (int day = 0; day < 2; ++day) {
    today = day_after(kSaturday, day);
    open_daily();
    time.advance_seconds(300 + day);
    reveal_everything();
    ASSERT_TRUE(game().play().solved());
  }
  RecordSummary summary = game().record_summary();
  EXPECT_EQ(summary.row(RecordRow::Daily).started, 2);
  EXPECT_EQ(summary.row(RecordRow::Daily).solved, 2);
  EXPECT_EQ(summary.row(RecordRow::Daily).solved_without_hints, 0);
  EXPECT_EQ(summary.row(RecordRow::Daily).best_seconds, 300);
  EXPECT_EQ(summary.row(RecordRow::Hard).solved + summary.row(RecordRow::Medium).solved +
                summary.row(RecordRow::Easy).solved,
            2)
      << "each in its level too";
  EXPECT_EQ(summary.current_streak, 2);

  today = day_after(kSaturday, 3);  // a day went by without its puzzle
  summary = game().record_summary();
  EXPECT_EQ(summary.current_streak, 0);
  EXPECT_EQ(summary.longest_streak, 2);
}

TEST_F(DailyGame, CopyResultPutsTheSolveOnTheClipboardOnceSolved) {
  fx.write("entre.txt", graded_corner_puzzle());
  game().startup_tick();
  game().run_menu_command(MenuCommand::CopyResult);
  EXPECT_TRUE(clipboard.texts.empty());
  ASSERT_EQ(fx.messages.shown.size(), 1U);
  EXPECT_EQ(fx.messages.shown[0].text, "Solve the puzzle first: then its result can be copied.");

  select(1, 1);
  game().run_menu_command(MenuCommand::RevealWord);
  select(1, 3);
  game().run_menu_command(MenuCommand::RevealWord);
  select(1, 2);
  game().run_menu_command(MenuCommand::RevealWord);
  time.advance_seconds(754);
  ASSERT_TRUE(game().play().solved());
  game().run_menu_command(MenuCommand::CopyResult);
  ASSERT_EQ(clipboard.texts.size(), 1U);
  EXPECT_EQ(cp1252_to_utf8(clipboard.texts[0]),
            "Gridlark EN · " + level_name("En", game().identity().graded_level()) + " · 0:00 · 3 hints")
      << "unnumbered";

  open_daily();
  reveal_everything();
  game().switch_language();
  game().run_menu_command(MenuCommand::CopyResult);
  ASSERT_EQ(clipboard.texts.size(), 2U);
  EXPECT_EQ(clipboard.texts[1], result_text("Fr", days_number(kSaturday), Difficulty::Hard, 0,
                                            game().play().hints_used(), kSaturday, default_play_address()));
  EXPECT_TRUE(cp1252_to_utf8(clipboard.texts[1]).starts_with("Grillemots 15/03/2025 · No "));
  EXPECT_TRUE(clipboard.texts[1].ends_with("\n" + default_play_address() + "#daily-2025-03-15-en"))
      << "the link opens the same day's puzzle in the browser";
}

// The game stopped after the solving move's progress was written and before the record
// heard of the solve: the next start, finding the board solved, counts it.
TEST_F(DailyGame, ASolveTheRecordMissedCountsAtTheNextStart) {
  fx.write("entre.txt", graded_corner_puzzle());
  game().startup_tick();
  const Difficulty level = game().identity().graded_level();
  ASSERT_NE(level, Difficulty::Any);
  const std::string record_before = fx.read(kRecordFileName);
  time.advance_seconds(42);
  reveal_everything();
  ASSERT_TRUE(game().play().solved());
  fx.write(kRecordFileName, record_before);

  Game next(ProgramFolders{GRIDLARK_DATA, fx.files.path()}, fx.messages, 2);
  start(next);
  next.startup_tick();
  ASSERT_TRUE(next.play().solved());
  const RecordSummary summary = next.record_summary();
  EXPECT_EQ(summary.row(row_of(level)).started, 1);
  EXPECT_EQ(summary.row(row_of(level)).solved, 1);
  EXPECT_EQ(summary.row(row_of(level)).best_seconds, 42);
  Game again(ProgramFolders{GRIDLARK_DATA, fx.files.path()}, fx.messages, 3);
  start(again);
  again.startup_tick();
  ASSERT_TRUE(again.play().solved());
  EXPECT_EQ(again.record_summary().row(row_of(level)).solved, 1) << "counted once";
}

// The game stopped while the day's puzzle came back (its puzzle and number written, its
// progress not yet): the next start takes the board from the day's file, and Quit keeps it.
TEST_F(DailyGame, ADaysBoardComesBackFromItsFileAfterAStopHalfwayThrough) {
  open_daily();
  select(1, 1);
  for (int x = 1; x <= kGridSize && game().play().hints_used() == 0; ++x) {
    select(x, 1);
    game().run_menu_command(MenuCommand::RevealWord);
  }
  time.advance_seconds(400);
  const Grid board = game().play().player_grid();
  fx.generate_to_end();
  const auto save = read_daily(fx.read("gridlark-daily-en.txt"), "En");
  ASSERT_TRUE(save.has_value());
  ASSERT_TRUE(PuzzleStore(fx.files.path()).save(save->puzzle_bytes, save->number));

  Game next(ProgramFolders{GRIDLARK_DATA, fx.files.path()}, fx.messages, 2);
  start(next);
  next.startup_tick();
  EXPECT_EQ(next.daily_day(), kSaturday);
  EXPECT_EQ(next.play().player_grid(), board);
  EXPECT_EQ(next.play().hints_used(), 1);
  EXPECT_EQ(next.play().clock_seconds(), 400);
  next.quit();
  const auto kept = read_daily(fx.read("gridlark-daily-en.txt"), "En");
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->progress.player, board);
  EXPECT_EQ(kept->progress.hints, 1);
  EXPECT_EQ(kept->progress.seconds, 400);
}

// A file under today's date that does not hold today's puzzle (another number, or a number
// that no longer builds its puzzle, as after a change of the word lists) is moved aside
// whole and today's puzzle is built; Ctrl+D then keeps to it.
TEST_F(DailyGame, ADaysFileHoldingAnotherPuzzleIsPutAsideAndTheDaysPuzzleBuilt) {
  game().open_puzzle_number(5);
  fx.run_ticks();
  ASSERT_TRUE(game().play().progress().has_value());
  const DailySave puzzle_five{kSaturday, PuzzleNumber(5, "En"), fx.read("entre.txt"), *game().play().progress()};

  const std::string corner = graded_corner_puzzle();
  const Grid corner_solution = grid_from_rows(read_puzzle(corner).rows);
  Progress corner_progress{puzzle_digest(corner), corner_solution, 75, 1, {}};
  for_each_cell([&](int x, int y) {
    if (!is_blocked(corner_solution.at(x, y))) corner_progress.player.at(x, y) = kFreeCell;
  });
  const DailySave not_built{kSaturday, days_number(kSaturday), corner, corner_progress};

  for (const auto& [what, save] : {std::pair{"another number", puzzle_five}, std::pair{"not built by its number", not_built}}) {
    SCOPED_TRACE(what);
    fx.generate_to_end();  // leaves the day's puzzle, if it is in play, saved in its file
    std::filesystem::remove(fx.file("gridlark-daily-en.txt.damaged"));
    const std::string bytes = format_daily(save);
    fx.write("gridlark-daily-en.txt", bytes);
    game().run_menu_command(MenuCommand::DailyPuzzle);
    EXPECT_TRUE(game().view().turn_timer_running) << "built, not brought back";
    fx.run_ticks();
    EXPECT_EQ(game().identity().number(), days_number(kSaturday));
    EXPECT_EQ(game().daily_day(), kSaturday);
    EXPECT_EQ(game().view().daily_caption, "Puzzle of the day 2025-03-15");
    EXPECT_EQ(fx.read("gridlark-daily-en.txt.damaged"), bytes) << "kept aside byte for byte";
    game().run_menu_command(MenuCommand::DailyPuzzle);
    EXPECT_FALSE(game().view().turn_timer_running);
  }
}

// Two games on one folder: each change to the record starts from the file as it stands, so
// the second game's save keeps the first one's solve.
TEST_F(DailyGame, TwoGamesOnOneFolderKeepEachOthersRecord) {
  fx.write("entre.txt", graded_corner_puzzle());
  game().startup_tick();
  const Difficulty level = game().identity().graded_level();
  Game other(ProgramFolders{GRIDLARK_DATA, fx.files.path()}, fx.messages, 2);
  start(other);
  other.startup_tick();
  static_cast<void>(other.record_summary());  // the other game has read the record

  time.advance_seconds(30);
  reveal_everything();
  ASSERT_TRUE(game().play().solved());
  other.run_menu_command(MenuCommand::DailyPuzzle);
  run_ticks(other);
  ASSERT_EQ(other.daily_day(), kSaturday);

  const auto record = read_record(fx.read(kRecordFileName));
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->row(row_of(level)).solved, 1) << "the first game's solve";
  EXPECT_EQ(record->row(RecordRow::Daily).started, 1) << "the second game's start";
}

// The clock set back a day: the later day's board stays in the day's file, and comes back
// when the clock is right again.
TEST_F(DailyGame, AClockSetBackNeverOverwritesALaterDaysBoard) {
  today = day_after(kSaturday);
  open_daily();
  select(1, 1);
  for (int x = 1; x <= kGridSize && game().play().hints_used() == 0; ++x) {
    select(x, 1);
    game().run_menu_command(MenuCommand::RevealWord);
  }
  time.advance_seconds(120);
  const Grid sunday = game().play().player_grid();

  today = kSaturday;
  open_daily();
  EXPECT_EQ(game().daily_day(), kSaturday);
  select(1, 1);
  game().run_menu_command(MenuCommand::RevealWord);
  game().quit();
  const auto kept = read_daily(fx.read("gridlark-daily-en.txt"), "En");
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->day, day_after(kSaturday));
  EXPECT_EQ(kept->progress.player, sunday);

  today = day_after(kSaturday);
  game().run_menu_command(MenuCommand::DailyPuzzle);
  EXPECT_FALSE(game().view().turn_timer_running) << "brought back";
  EXPECT_EQ(game().play().player_grid(), sunday);
  EXPECT_EQ(game().play().clock_seconds(), 120);
}

TEST_F(DailyGame, ADamagedRecordIsKeptAsideWithoutAWord) {
  fx.write(kRecordFileName, "Gridlark record 1\r\neasy=1,2,0,-\r\n");
  fx.write("entre.txt", graded_corner_puzzle());
  game().startup_tick();
  EXPECT_TRUE(fx.messages.shown.empty());
  EXPECT_EQ(fx.read("gridlark-record.txt.damaged"), "Gridlark record 1\r\neasy=1,2,0,-\r\n");
  EXPECT_EQ(game().record_summary().row(row_of(game().identity().graded_level())).started, 1);
  EXPECT_TRUE(read_record(fx.read(kRecordFileName)).has_value());
}

}  // namespace
}  // namespace gridlark

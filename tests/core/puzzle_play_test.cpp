// Playing a puzzle through to its end: the solved and full-but-wrong boards, the clock,
// undo and redo, the keyboard, the hints and the progress kept between runs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/play/play_clock.h"
#include "core/files/progress_file.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/game_fixture.h"

namespace gridlark {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Indices into the word list's labels. Label 0 is a heading, as the list test shows, so the
// three-letter words sit at 1 to 3. ZOOMS is chosen later as label 5.
constexpr int kCar = 1;
constexpr int kCat = 2;
constexpr int kZoo = 3;

// Each test starts on the corner puzzle with its clock driven by the fake time, so a test advances
// the clock only through time.advance_seconds.
class PuzzlePlay : public ::testing::Test {
 protected:
  // The time source and the puzzle file are set up before startup_tick, so the first tick finds
  // both. The Classic look is chosen first so that messages reach fx.messages as boxes.
  PuzzlePlay() {
    // The play's messages in boxes, as the Classic look tells them.
    game().run_menu_command(MenuCommand::ClassicLook);
    fx.game->play().set_time_source(time);
    fx.write("entre.txt", corner_puzzle());
    game().startup_tick();
  }
  Game& game() { return *fx.game; }
  // Presses at a point offset by 140 in both directions from the cell's top-left corner, which
  // selects that cell.
  void select(int x, int y) { game().press_at(1, cell_left(x) + 140.0, cell_top(y) + 140.0); }
  // Selects the cell, then chooses and places the same label, so the word goes into a run through
  // that cell.
  void place(int x, int y, int label) {
    select(x, y);
    game().choose_word(label);
    game().place_chosen_word(label);
  }
  // These three placements fill every run with its right word. The solved test shows that only the
  // third one completes the board.
  void solve() {
    place(2, 1, kCat);
    place(1, 2, kCar);
    place(3, 3, kZoo);
  }
  // Letters of one row of the player's grid. '.' is an empty free cell and '0' a block, so "CAT00"
  // is CAT followed by two blocks.
  std::string row(int y, int width = 5) { return row_of(game().play().player_grid(), y, width); }
  Colour colour(int label) { return game().view().word_list.labels()[static_cast<std::size_t>(label)].colour; }
  // Drains the recorded boxes, so each check sees only what was shown since the previous call.
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& shown : fx.messages.shown) out.push_back(shown.text);
    fx.messages.shown.clear();
    return out;
  }

  // Declared before fx, so it is built first and destroyed last; the game in fx is handed this
  // time source.
  FakeTime time;
  GameFixture fx;
};

// Under an hour the format is M:SS, and from 3600 seconds it is H:MM:SS. For example, 754 is
// 12*60+34 and gives "12:34", and 36061 is 10 h, 1 min and 1 s and gives "10:01:01".
TEST(PlayClockText, MinutesThenHours) {
  for (const auto& [seconds, shown] : std::vector<std::pair<std::int64_t, std::string>>{
           {0, "0:00"}, {59, "0:59"}, {754, "12:34"}, {3599, "59:59"}, {3600, "1:00:00"}, {36061, "10:01:01"}}) {
    EXPECT_EQ(PlayClock::format(seconds), shown);
  }
}

TEST_F(PuzzlePlay, TheSolvedBoardIsToldOnceWithTheTimeAndTheClockStops) {
  // restore_puzzle sets the board out again for each language, so the second pass starts empty
  // with a running clock.
  for (const auto& [language, said] : std::vector<std::pair<std::string, std::string>>{
           {"En", "Well done! Puzzle solved in 12:34. Hints used: 0."},
           {"Fr", "Bravo ! Grille résolue en 12:34. Indices utilisés : 0."}}) {
    SCOPED_TRACE(language);
    game().settings().set_language_code(language);
    game().restore_puzzle();
    EXPECT_TRUE(game().play().clock_running());
    // Time passes before the solving move, so the message reports 754 seconds as "12:34".
    time.advance_seconds(754);
    place(2, 1, kCat);
    place(1, 2, kCar);
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_FALSE(game().play().solved());
    place(3, 3, kZoo);
    EXPECT_THAT(messages(), ElementsAre(said));
    EXPECT_TRUE(game().play().solved());
    EXPECT_FALSE(game().play().clock_running());
    // A hundred more seconds and a tick still show 12:34, so the clock stopped at the solve.
    time.advance_seconds(100);
    game().clock_tick();
    EXPECT_EQ(game().view().clock, "12:34");
    // ZOO is already in place, so this placement changes no cell.
    place(3, 3, kZoo);
    EXPECT_THAT(messages(), IsEmpty()) << "a placement that changes nothing says nothing";
  }
}

TEST_F(PuzzlePlay, AFullBoardWithAWrongWordIsNotSolved) {
  place(2, 1, kCat);
  place(1, 2, kCar);
  // C, A and T differ from Z, O and O, so every cell is filled but three letters are wrong.
  place(3, 3, kCat);  // CAT fits ZOO's run: the board is full, but wrong
  EXPECT_THAT(messages(), ElementsAre("The board is full, but some letters are wrong."));
  EXPECT_FALSE(game().play().solved());
  // A wrong full board leaves the clock running.
  EXPECT_TRUE(game().play().clock_running());
}

TEST_F(PuzzlePlay, TheClockCountsOnlyWhileThePuzzleIsInPlayAndTheWindowShown) {
  // 65 seconds show as "1:05". The 600 seconds spent minimized are not counted, so the 3600 that
  // follow bring the total to 3665, shown as "1:01:05".
  time.advance_seconds(65);
  game().clock_tick();
  EXPECT_EQ(game().view().clock, "1:05");
  game().set_minimized(true);
  time.advance_seconds(600);
  game().set_minimized(false);
  time.advance_seconds(3600);
  game().clock_tick();
  EXPECT_EQ(game().view().clock, "1:01:05");
  game().restore_puzzle();
  EXPECT_EQ(game().view().clock, "0:00") << "a puzzle set out again starts from nothing";
}

TEST_F(PuzzlePlay, UndoAndRedoWalkThePlacementsAndErasuresWithTheListsColours) {
  // The label colour of a word that has not been placed, used below to check that undo puts
  // colours back.
  const Colour normal = colour(kCat);
  place(2, 1, kCat);
  place(1, 2, kCar);
  select(1, 1);
  // Erasing (1, 1) clears the C shared by CAT across and CAR down, leaving ".AT" in the row.
  game().erase_selected_cell();
  EXPECT_EQ(row(1), ".AT00");

  game().run_menu_command(MenuCommand::Undo);
  EXPECT_EQ(row(1), "CAT00");
  EXPECT_EQ(game().view().board.letter(1, 1), 'C');
  // This second undo takes back CAR. Its only own cell, (1, 2), is empty again and drawn as a
  // white block, and CAR's label loses the highlight while CAT keeps it.
  game().run_menu_command(MenuCommand::Undo);
  EXPECT_EQ(row(2, 1), ".");
  EXPECT_EQ(game().view().board.paint(1, 2), CellPaint::WhiteBlock);
  EXPECT_EQ(colour(kCar), normal);
  EXPECT_EQ(colour(kCat), kHighlight);
  // The first of these undoes CAT. The second has nothing left to undo.
  game().run_menu_command(MenuCommand::Undo);
  game().run_menu_command(MenuCommand::Undo);  // past the start: nothing
  EXPECT_EQ(row(1), "...00");
  EXPECT_EQ(colour(kCat), normal);

  // The two redos replay CAT and then CAR. The erasure stays undone, so (1, 3) holds CAR's R.
  game().run_menu_command(MenuCommand::Redo);
  game().run_menu_command(MenuCommand::Redo);
  EXPECT_EQ(row(1), "CAT00");
  EXPECT_EQ(row(3, 1), "R");
  EXPECT_EQ(colour(kCar), kHighlight);

  place(3, 3, kZoo);  // a new move: the erasure can no longer be redone
  game().run_menu_command(MenuCommand::Redo);
  EXPECT_EQ(row(1), "CAT00");
  // The fake time was never advanced, so the solve is reported at 0:00.
  EXPECT_THAT(messages(), ElementsAre("Well done! Puzzle solved in 0:00. Hints used: 0."));

  // Undoing the solving move unsolves the board and restarts the clock.
  game().run_menu_command(MenuCommand::Undo);
  EXPECT_FALSE(game().play().solved());
  EXPECT_TRUE(game().play().clock_running());
  game().run_menu_command(MenuCommand::Redo);
  EXPECT_THAT(messages(), ElementsAre("Well done! Puzzle solved in 0:00. Hints used: 0."))
      << "solved again by a redo";

  // Setting the puzzle out again clears the history, so the undo that follows finds nothing.
  game().restore_puzzle();
  game().run_menu_command(MenuCommand::Undo);
  EXPECT_EQ(row(1), "...00") << "a puzzle set out again starts a new history";
}

TEST_F(PuzzlePlay, ArrowsMoveOverFreeCellsSkippingBlocksAndStopAtTheEdge) {
  // Right with no selection picks (1, 1).
  game().press_key(PlayKey::Right);
  EXPECT_EQ(game().play().selected_x(), 1) << "with nothing selected, the first free cell";
  EXPECT_EQ(game().play().selected_y(), 1);
  struct Step {
    PlayKey key;
    int x;
    int y;
  };
  // From (1, 1), Up and Left stay at the edge. Right goes to (2, 1) and then (3, 1), where it
  // stays because (4, 1) is a block. Down from (3, 1) passes the block at (3, 2) to reach (3, 3),
  // and Left from (3, 3) passes the block at (2, 3) to reach (1, 3).
  for (const Step& step : {Step{PlayKey::Up, 1, 1}, Step{PlayKey::Left, 1, 1}, Step{PlayKey::Right, 2, 1},
                           Step{PlayKey::Right, 3, 1}, Step{PlayKey::Right, 3, 1}, Step{PlayKey::Down, 3, 3},
                           Step{PlayKey::Down, 3, 3}, Step{PlayKey::Left, 1, 3}, Step{PlayKey::Up, 1, 2}}) {
    game().press_key(step.key);
    EXPECT_EQ(game().play().selected_x(), step.x);
    EXPECT_EQ(game().play().selected_y(), step.y);
    // The selection marker is drawn at the selected cell's corner.
    EXPECT_EQ(game().view().marker_left, cell_left(step.x));
    EXPECT_EQ(game().view().marker_top, cell_top(step.y));
  }
  // At (1, 2) the across run holds one cell and the down run, CAR, holds three.
  EXPECT_EQ(game().view().across_length, "1");
  EXPECT_EQ(game().view().down_length, "3");
}

// The corner puzzle's runs: across CAT from (1, 1) and ZOO from (3, 3); down only CAR from
// (1, 1). The jumps go round the board; the one to a run with empty cells passes over ZOO
// once it is placed.
TEST_F(PuzzlePlay, CtrlArrowsJumpFromRunToRunAndCtrlJToTheNextRunWithEmptyCells) {
  struct Step {
    PlayKey key;
    int x;
    int y;
  };
  // Presses each key in turn and checks the selection after each one. A failure is tagged with the
  // key's numeric value.
  const auto walk = [this](std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
      game().press_key(step.key);
      EXPECT_EQ(game().play().selected_x(), step.x) << static_cast<int>(step.key);
      EXPECT_EQ(game().play().selected_y(), step.y) << static_cast<int>(step.key);
    }
  };
  // The across jumps go (1, 1), (3, 3) and back to (1, 1) in either direction. The down jumps stay
  // on CAR's (1, 1), the only down run. The jump to a run with empty cells alternates between ZOO
  // and the runs at (1, 1).
  walk({{PlayKey::NextAcrossRun, 1, 1}, {PlayKey::NextAcrossRun, 3, 3}, {PlayKey::NextAcrossRun, 1, 1},
        {PlayKey::PreviousAcrossRun, 3, 3}, {PlayKey::PreviousAcrossRun, 1, 1}, {PlayKey::NextDownRun, 1, 1},
        {PlayKey::PreviousDownRun, 1, 1}, {PlayKey::NextRunWithEmptyCells, 3, 3},
        {PlayKey::NextRunWithEmptyCells, 1, 1}});
  place(3, 3, kZoo);
  // With ZOO filled, only CAT and CAR still have empty cells, and both start at (1, 1).
  walk({{PlayKey::NextRunWithEmptyCells, 1, 1}, {PlayKey::NextRunWithEmptyCells, 1, 1}});
  place(2, 1, kCat);
  walk({{PlayKey::NextRunWithEmptyCells, 1, 1}});  // CAR down still has two empty cells
  select(1, 2);
  game().choose_word(kCar);
  game().place_chosen_word(kCar);
  ASSERT_TRUE(game().play().solved());
  const int x = game().play().selected_x();
  const int y = game().play().selected_y();
  // The selection is read first so that the check also holds wherever the last placement left it.
  walk({{PlayKey::NextRunWithEmptyCells, x, y}});  // none left: the selection stays
}

TEST_F(PuzzlePlay, TypingChoosesAFittingWordAndEnterPlacesIt) {
  // The screen-reader announcement, which tells refusals from typing and Tab without a box.
  const auto heard = [this] { return game().view().speech.announcement; };
  game().press_key(PlayKey::Tab);
  EXPECT_EQ(heard(), "No word left to place fits here.") << "no cell is selected";
  // At (2, 1) the only run longer than one cell is CAT's across run of three, so only three-letter
  // words fit.
  select(2, 1);  // runs of 3 across and 1 down
  // Z begins only ZOO among the unplaced three-letter words, so ZOO is chosen and its label gets a
  // border.
  game().type_letter('Z');
  EXPECT_EQ(game().play().chosen_word(), "ZOO");
  EXPECT_TRUE(game().view().word_list.labels()[kZoo].border);
  // No fitting word starts with ZX, so the X is dropped and ZOO stays chosen.
  game().type_letter('X');
  EXPECT_EQ(game().play().typed(), "Z") << "a letter no word continues with changes nothing";
  EXPECT_EQ(game().play().chosen_word(), "ZOO");
  EXPECT_EQ(heard(), "No word starts with ZX here.");
  EXPECT_TRUE(messages().empty()) << "told to a screen reader, never in a box";
  game().press_key(PlayKey::Backspace);
  // With "C" typed, CAR is chosen before CAT, which is the order of their labels. "CAT" then
  // singles out CAT.
  game().type_letter('C');
  EXPECT_EQ(game().play().chosen_word(), "CAR");
  game().type_letter('A');
  game().type_letter('T');
  EXPECT_EQ(game().play().chosen_word(), "CAT");
  game().press_key(PlayKey::Escape);
  EXPECT_EQ(game().play().typed(), "");
  for (const char letter : {'C', 'A', 'T'}) game().type_letter(letter);
  // Enter places the chosen CAT in the across run through (2, 1), which starts at (1, 1).
  game().press_key(PlayKey::Enter);
  EXPECT_EQ(row(1), "CAT00");
  EXPECT_EQ(colour(kCat), kHighlight);
  EXPECT_EQ(game().play().typed(), "") << "Enter forgets the letters typed";

  // Tab and Shift+Tab go round the words not placed yet that fit a run here: ZOOMS has no
  // run of five here, CAT is placed.
  struct Step {
    PlayKey key;
    const char* chosen;
  };
  // The cycle is ZOO then CAR, wrapping round in either direction.
  for (const Step& step : {Step{PlayKey::Tab, "ZOO"}, Step{PlayKey::Tab, "CAR"}, Step{PlayKey::Tab, "ZOO"},
                           Step{PlayKey::BackTab, "CAR"}, Step{PlayKey::BackTab, "ZOO"}}) {
    game().press_key(step.key);
    EXPECT_EQ(game().play().chosen_word(), step.chosen);
  }
  // ZOOMS needs a run of five, and no run through (2, 1) has one, so Enter only announces the
  // refusal.
  game().choose_word(5);  // ZOOMS, from the list
  game().press_key(PlayKey::Enter);
  EXPECT_EQ(heard(), "No chosen word fits a run through this cell.");
  EXPECT_EQ(row(1), "CAT00");
  EXPECT_TRUE(messages().empty());

  // At (1, 1) the across and down runs are both three long, so Enter cannot pick a run and shows a
  // box.
  game().press_key(PlayKey::Left);  // (1, 1): both runs of 3
  game().press_key(PlayKey::Enter);
  EXPECT_THAT(messages(), ElementsAre("Use a different cell")) << "Enter refuses as a double-click does";
  game().press_key(PlayKey::Delete);
  EXPECT_EQ(row(1), ".AT00");

  // ZOO's first letter is Z, but this run already holds A and T in its next cells, so the
  // placement is refused.
  game().press_key(PlayKey::Right);  // (2, 1): 3 across, over ".AT"
  game().type_letter('Z');
  EXPECT_EQ(game().play().chosen_word(), "ZOO");
  game().press_key(PlayKey::Enter);
  EXPECT_THAT(messages(), ElementsAre("The word does not fit"));
}

TEST_F(PuzzlePlay, CheckMarksTheWrongCellsUntilTheNextMove) {
  // CAT in ZOO's run is wrong in all three cells (3, 3) to (5, 3). CAT in its own run is right.
  place(3, 3, kCat);
  place(2, 1, kCat);
  // Check counts as one hint.
  game().run_menu_command(MenuCommand::Check);
  EXPECT_EQ(game().play().hints_used(), 1);
  // Exactly the three wrong cells of row 3 are marked, and the cell with CAT's correct C is not.
  for (int x = 1; x <= 5; ++x) EXPECT_EQ(game().view().board.marked_wrong(x, 3), x >= 3) << x;
  EXPECT_FALSE(game().view().board.marked_wrong(1, 1));
  select(1, 1);
  // Any move clears the marks.
  game().erase_selected_cell();
  EXPECT_FALSE(game().view().board.marked_wrong(3, 3));
}

TEST_F(PuzzlePlay, RevealPlacesTheLongerRunsWordAndCountsOnlyWhenItChangesSomething) {
  place(3, 3, kCat);
  // The reveal takes the longer of the two runs through the cell, so ZOO replaces CAT across.
  select(4, 3);  // ZOO's run, 3 across against 1 down
  game().run_menu_command(MenuCommand::RevealWord);
  EXPECT_EQ(row(3), ".0ZOO");
  EXPECT_EQ(colour(kZoo), kHighlight);
  // Revealing a word already in place changes nothing and adds no hint.
  game().run_menu_command(MenuCommand::RevealWord);
  EXPECT_THAT(messages(), ElementsAre("This word is already in place."));
  EXPECT_EQ(game().play().hints_used(), 1);

  // When both runs are the same length, the across run is revealed, so CAR's (1, 2) stays empty.
  select(1, 1);  // 3 across and 3 down: the across run
  game().run_menu_command(MenuCommand::RevealWord);
  EXPECT_EQ(row(1), "CAT00");
  EXPECT_EQ(row(2, 1), ".");
  select(1, 2);  // 1 across, 3 down
  game().run_menu_command(MenuCommand::Check);
  game().run_menu_command(MenuCommand::RevealWord);
  // Four hints in all: reveal ZOO, reveal CAT, Check, reveal CAR.
  EXPECT_THAT(messages(), ElementsAre("Well done! Puzzle solved in 0:00. Hints used: 4."));
  game().run_menu_command(MenuCommand::Undo);
  // Undo empties the revealed cell but the hint count is kept.
  EXPECT_EQ(row(2, 1), ".") << "a reveal is undone like a placement";
  EXPECT_EQ(game().play().hints_used(), 4);
}

TEST_F(PuzzlePlay, TheListStrikesPlacedWordsAndCountsWhatIsLeftUnderEachHeading) {
  // A reference held across moves. The checks after each move read it again and see the list
  // updated in place.
  const auto& labels = game().view().word_list.labels();
  // Label 0 heads the three three-letter words and label 4 heads the one five-letter word.
  EXPECT_EQ(labels[0].remaining, "3");
  EXPECT_EQ(labels[4].remaining, "1");
  place(2, 1, kCat);
  place(1, 2, kCar);
  EXPECT_TRUE(labels[kCat].struck);
  EXPECT_TRUE(labels[kCar].struck);
  EXPECT_FALSE(labels[kZoo].struck);
  EXPECT_FALSE(labels[0].struck) << "a heading is never struck";
  EXPECT_EQ(labels[0].remaining, "1");
  // A word's own label carries no count.
  EXPECT_EQ(labels[kCat].remaining, "");
  game().run_menu_command(MenuCommand::Undo);
  EXPECT_FALSE(labels[kCar].struck);
  EXPECT_EQ(labels[0].remaining, "2");
}

// --- Progress between runs --------------------------------------------------------------

class Progressing : public PuzzlePlay {
 protected:
  // A second run of the game over the same files.
  std::unique_ptr<Game> next_run() {
    // A second game over the same data folder and the same files, with its own message recorder,
    // so its boxes can be checked apart from the first run's.
    auto next = std::make_unique<Game>(ProgramFolders{GRIDLARK_DATA, fx.files.path()}, next_messages, 2);
    // Given the same fake time before startup_tick, like the first run.
    next->play().set_time_source(time);
    next->startup_tick();
    return next;
  }
  RecordingMessages next_messages;
};

TEST_F(Progressing, TheBoardClockHintsAndColoursComeBack) {
  place(2, 1, kCat);
  select(1, 3);
  // Through (1, 3) the down run of three is longer than the across run of one, so the reveal
  // places CAR and costs one hint.
  game().run_menu_command(MenuCommand::RevealWord);
  time.advance_seconds(90);
  game().quit();
  // Time while the game is closed is not counted: the next run resumes at 90 seconds.
  time.advance_seconds(1000);

  const auto next = next_run();
  EXPECT_EQ(row_of(next->play().player_grid(), 1, 5), "CAT00");
  EXPECT_EQ(row_of(next->play().player_grid(), 3, 1), "R");
  EXPECT_EQ(next->view().board.letter(1, 3), 'R');
  EXPECT_EQ(next->play().hints_used(), 1);
  EXPECT_EQ(next->play().clock_seconds(), 90);
  EXPECT_TRUE(next->play().clock_running());
  EXPECT_EQ(next->view().word_list.labels()[kCat].colour, kHighlight);
  EXPECT_EQ(next->view().word_list.labels()[kZoo].colour, next->view().copyright_colour);
  EXPECT_THAT(next_messages.shown, IsEmpty());
}

TEST_F(Progressing, EveryMoveIsKeptWithoutQuit) {
  solve();
  // No quit: the solved state was saved by the moves themselves. It was solved before any time
  // passed, so the clock reads 0.
  time.advance_seconds(30);
  const auto next = next_run();
  EXPECT_TRUE(next->play().solved());
  EXPECT_FALSE(next->play().clock_running()) << "a solved puzzle's clock stays stopped";
  EXPECT_EQ(next->play().clock_seconds(), 0);
}

TEST_F(Progressing, AnotherPuzzlesOrADamagedFileIsIgnoredQuietly) {
  place(2, 1, kCat);
  const std::string good = fx.read(kProgressFileName);
  // Returns a copy of from with the first occurrence of what replaced by with.
  const auto damaged = [&](std::string from, const std::string& what, const std::string& with) {
    from.replace(from.find(what), what.size(), with);
    return from;
  };
  // Each case damages one part of a good file or changes which puzzle it names. The next run then
  // starts the puzzle empty, with no hints and no box.
  for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::string>>{
           {"other puzzle", damaged(good, "puzzle=", "puzzle=0")},
           {"header", damaged(good, "Gridlark", "Gridlork")},
           {"seconds", damaged(good, "seconds=0", "seconds=x")},
           {"hints", damaged(good, "hints=0", "hints=-1")},
           {"placed label", damaged(good, "placed=2", "placed=2,999")},
           {"placed list ends in a comma", damaged(good, "placed=2", "placed=2,")},
           {"block moved", damaged(good, "CAT0", "CATA")},
           {"line ends", damaged(good, "\r\n", "\n")},
           {"extra line", good + "....................\r\n"},
           {"empty", ""}}) {
    SCOPED_TRACE(name);
    fx.write(kProgressFileName, bytes);
    const auto next = next_run();
    EXPECT_EQ(row_of(next->play().player_grid(), 1, 5), "...00");
    EXPECT_EQ(next->play().hints_used(), 0);
    EXPECT_THAT(next_messages.shown, IsEmpty());
  }
  fx.write(kProgressFileName, good);
  // The good file still loads, so each rejection above came from the damage alone.
  EXPECT_EQ(row_of(next_run()->play().player_grid(), 1, 5), "CAT00");

  fx.write("entre.txt", damaged(corner_puzzle(), "ZOOMS", "ZOOMY"));
  // Changing a word in the puzzle file makes the saved progress belong to another puzzle.
  EXPECT_EQ(row_of(next_run()->play().player_grid(), 1, 5), "...00") << "entre.txt changed: a new puzzle";
}

TEST_F(Progressing, ANewPuzzleStartsNewProgress) {
  place(2, 1, kCat);
  game().run_menu_command(MenuCommand::Check);
  // Playing on to a newly made puzzle resets the hints and saves progress for the new puzzle at
  // once.
  fx.generate_to_end();
  EXPECT_EQ(game().play().hints_used(), 0);
  // Reads back the saved file against the new puzzle's digest and solution, so it must name the
  // new puzzle.
  const auto saved = read_progress(fx.read(kProgressFileName), puzzle_digest(fx.read("entre.txt")), game().solution());
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->hints, 0);
  EXPECT_EQ(saved->player, game().play().player_grid());
  game().run_menu_command(MenuCommand::Undo);
  EXPECT_EQ(game().play().player_grid(), saved->player) << "nothing to undo on a new puzzle";
}

}  // namespace
}  // namespace gridlark

/*
 * Drives a game through cell selection, word placement, erasing, restoring and generation, and
 * checks the selection, the player's grid, the board paint, the word list labels and the messages
 * shown. The Play fixture writes the corner puzzle as entre.txt and restores it, so each of its
 * tests starts with that puzzle set out and nothing selected. The messages helper empties the
 * fixture's record of shown messages, so each call returns only what was said since the previous
 * call. One test uses a fixture with no puzzle to check how presses map to cells at the board's
 * edges.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/files/puzzle_file.h"
#include "core/play/board_geometry.h"
#include "tests/support/corner_puzzle.h"
#include "tests/support/game_fixture.h"
#include "tests/support/grid_text.h"

namespace gridlark {
namespace {

// A press point 140 units past a cell's left edge; select applies the same 140 offset to cell_top
// for the vertical.
double centre(int cell) { return cell_left(cell) + 140.0; }

class Play : public ::testing::Test {
 protected:
  Play() {
    // The play's messages in boxes, as the Classic look tells them.
    game().run_menu_command(MenuCommand::ClassicLook);
    // The puzzle must be on disk before restore_puzzle reads entre.txt; with no file there a new
    // puzzle would be generated instead.
    fx.write("entre.txt", corner_puzzle());
    game().restore_puzzle();
  }
  Game& game() { return *fx.game; }
  // Button 1 is the one that selects; a press with button 2 is expected to change nothing.
  void select(int x, int y) { game().press_at(1, centre(x), cell_top(y) + 140.0); }
  // The label index of a word of the list: 0 "   3", 1 CAR, 2 CAT, 3 ZOO, 4 "   5", 5 ZOOMS.
  void place(int label) {
    game().choose_word(label);
    game().place_chosen_word(label);
  }
  // Rows read '.' for an empty free cell and '0' for a block, as the expectations show; width
  // keeps only the row's first cells.
  std::string row(int y, int width = 5) { return row_of(game().play().player_grid(), y, width); }
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& shown : fx.messages.shown) out.push_back(shown.text);
    // Clearing here lets a later expectation see only the messages of the moves made since the
    // previous call.
    fx.messages.shown.clear();
    return out;
  }

  GameFixture fx;
};

TEST_F(Play, SelectingACellShowsItsRunsAndMovesTheMarker) {
  select(2, 1);
  EXPECT_EQ(game().play().selected_x(), 2);
  EXPECT_EQ(game().play().selected_y(), 1);
  EXPECT_EQ(game().view().across_length, "3");
  EXPECT_EQ(game().view().down_length, "1");
  EXPECT_EQ(game().view().marker_left, cell_left(2));
  EXPECT_EQ(game().view().marker_top, cell_top(1));

  // Button 2 on a free cell and button 1 on the blocked cell (2,2) must both leave the selection,
  // the marker and the shown run lengths as they were.
  game().press_at(2, centre(1), centre(2));
  game().press_at(1, centre(2), centre(2));  // a blocked cell
  EXPECT_EQ(game().play().selected_x(), 2) << "right button and blocked cells change nothing";
  EXPECT_EQ(game().view().marker_left, cell_left(2));
  EXPECT_EQ(game().view().down_length, "1");

  select(1, 2);
  EXPECT_EQ(game().view().across_length, "1");
  EXPECT_EQ(game().view().down_length, "3");
}

TEST(Selection, PressesAtTheEdgesOfTheBoard) {
  GameFixture fx;  // no puzzle: every cell is free and every run spans the board
  Game& game = *fx.game;
  struct Press {
    double x;
    double y;
    int cell_x;  // 0: ignored
    int cell_y;
  };
  // Edges traced: x 164 is off the board while 165 and 179 fall in cell 1; x 480 falls in cell 2
  // while y 479 is still row 1; 6419.4 is cell 20 and 6420 is off.
  for (const Press& p : {Press{164, 3000, 0, 0}, Press{3000, 164, 0, 0}, Press{6420, 3000, 0, 0},
                         Press{165, 165, 1, 1}, Press{179, 179, 1, 1}, Press{480, 479, 2, 1},
                         Press{6405, 6405, 20, 20}, Press{6419.4, 165, 20, 1}}) {
    // Each case first selects a cell mid-board, so an ignored press shows as an unchanged
    // selection rather than as the empty one.
    game.press_at(1, 3000, 3000);
    const int before_x = game.play().selected_x();
    game.press_at(1, p.x, p.y);
    if (p.cell_x == 0) {
      EXPECT_EQ(game.play().selected_x(), before_x) << p.x << "," << p.y;
      continue;
    }
    EXPECT_EQ(game.play().selected_x(), p.cell_x) << p.x;
    EXPECT_EQ(game.play().selected_y(), p.cell_y) << p.y;
    EXPECT_EQ(game.view().marker_left, cell_left(p.cell_x)) << "the marker frames the cell selected";
    EXPECT_EQ(game.view().marker_top, cell_top(p.cell_y));
    EXPECT_EQ(game.view().across_length, "20");
  }
}

TEST_F(Play, AWordGoesIntoTheRunOfItsLength) {
  select(3, 1);
  place(2);  // CAT
  // The selection (3,1) is CAT's last cell, yet the word starts at the run's first cell.
  EXPECT_EQ(row(1), "CAT00");
  EXPECT_EQ(game().view().board.paint(1, 1), CellPaint::Letter);
  EXPECT_EQ(game().view().board.letter(3, 1), 'T');
  EXPECT_EQ(game().view().word_list.labels()[2].colour, kHighlight);
  EXPECT_TRUE(game().view().word_list.labels()[2].border);

  select(1, 3);
  place(1);  // CAR crosses C: accepted
  EXPECT_EQ(row(2, 1), "A");
  EXPECT_EQ(row(3, 1), "R");

  select(1, 2);
  place(3);  // ZOO down would change the C of CAT
  EXPECT_THAT(messages(), ::testing::ElementsAre("The word does not fit"));
  EXPECT_EQ(row(2, 1), "A") << "no letter of a refused word is written";
  EXPECT_EQ(game().view().word_list.labels()[3].colour, game().view().copyright_colour);

  select(4, 3);
  place(2);  // CAT fits any run of three whose letters agree, ZOO's run included
  // Selected at (4,3), CAT fills the run at columns 3 to 5 rather than starting from the selected
  // cell.
  EXPECT_EQ(row(3), "R0CAT");
  place(2);  // the same word again over its own letters: accepted, nothing changes
  EXPECT_EQ(row(3), "R0CAT");
  EXPECT_THAT(messages(), ::testing::ElementsAre("The board is full, but some letters are wrong."))
      << "said once, for the move that filled the board";
}

TEST_F(Play, PlacementsThatCannotBeMade) {
  place(2);
  EXPECT_THAT(messages(), ::testing::ElementsAre("Use a different cell"))
      << "no cell selected in this puzzle yet";
  select(1, 1);  // three across and three down
  game().settings().set_language_code("Fr");
  // Both runs through (1,1) are three long, so a three-letter word is refused with the same
  // message, here in French after the language change.
  place(2);
  EXPECT_THAT(messages(), ::testing::ElementsAre("changez de cellule"));
  select(2, 1);
  place(5);  // ZOOMS: neither three nor one
  place(0);  // a heading
  // Neither the word that fits no run at (2,1) nor the heading draws a message, and neither writes
  // a letter.
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(row(1), "...00");
  EXPECT_EQ(game().view().word_list.labels()[5].colour, game().view().copyright_colour);
  EXPECT_FALSE(game().view().word_list.labels()[0].border) << "headings cannot be chosen";
}

TEST_F(Play, ErasingEmptiesTheSelectedCellOnly) {
  game().erase_selected_cell();  // nothing selected yet
  EXPECT_EQ(game().view().board.paint(1, 1), CellPaint::Nothing);

  select(3, 1);
  place(2);
  game().erase_selected_cell();
  EXPECT_EQ(row(1), "CA.00");
  // An erased cell paints as WhiteBlock, unlike a never-written free cell, which paints as
  // Nothing.
  EXPECT_EQ(game().view().board.paint(3, 1), CellPaint::WhiteBlock);
  EXPECT_EQ(game().view().word_list.labels()[2].colour, kHighlight) << "the word keeps its colour";

  select(3, 1);
  place(2);
  EXPECT_EQ(row(1), "CAT00") << "an erased cell takes a word again";
  EXPECT_EQ(game().view().board.paint(3, 1), CellPaint::Letter);
}

TEST_F(Play, SettingOutAPuzzleClearsTheSelectionAndThePlayersLetters) {
  select(3, 1);
  place(2);
  game().restore_puzzle();
  EXPECT_EQ(game().play().selected_x(), 0);
  EXPECT_EQ(game().view().across_length, "");
  EXPECT_EQ(row(1), "...00");
  EXPECT_EQ(game().view().board.paint(1, 1), CellPaint::Nothing);
  EXPECT_FALSE(game().view().word_list.labels()[2].border);
  place(2);
  EXPECT_THAT(messages(), ::testing::ElementsAre("Use a different cell"));
}

TEST_F(Play, DuringAGenerationTheBoardShowsBlocksOnly) {
  game().start_puzzle();
  ASSERT_TRUE(game().view().turn_timer_running) << "no generation started: nothing would be checked";
  int ticks = 0;
  // At most 30 ticks are checked; the loop stops early once the generation stops the timer.
  for (int tick = 0; tick < 30 && game().view().turn_timer_running; ++tick) {
    ++ticks;
    game().tick();
    for (int y = 1; y <= kGridSize; ++y)
      for (int x = 1; x <= kGridSize; ++x) {
        const CellPaint paint = game().view().board.paint(x, y);
        ASSERT_NE(paint, CellPaint::Letter);
        // Block paint must match the blocks of the solution as it stands at each tick, and no
        // letter may show while it is built.
        ASSERT_EQ(paint == CellPaint::Block, is_blocked(game().solution().at(x, y)));
      }
  }
  EXPECT_GT(ticks, 0);
}

}  // namespace
}  // namespace gridlark

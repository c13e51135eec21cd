#include "core/files/puzzle_file.h"

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"
#include "tests/support/grid_text.h"

namespace gridlark {
namespace {

using ::testing::ElementsAre;

// A small finished puzzle: CAT and ZOO across, CAR down, all else blocked.
Grid small_grid() {
  std::vector<std::string> rows(20, std::string(20, '0'));
  rows[0] = "CAT00000000000000000";
  rows[1] = "A0000000000000000000";
  rows[2] = "R0ZOO000000000000000";
  return grid_from_text(rows);
}

std::string small_puzzle_file(const std::vector<std::string>& words) {
  return format_puzzle(small_grid(), words);
}

TEST(PuzzleFile, WritesRowsCountAndWordsSortedByLengthThenCode) {
  const std::string bytes = small_puzzle_file({"ZOOMS", "cat", "CAR", "Cab"});
  std::string expected;
  for (int y = 1; y <= 20; ++y) print_line(expected, small_grid().row_text(y));
  expected += " 4 \r\nCAR\r\nCab\r\ncat\r\nZOOMS\r\n";
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(bytes.substr(0, 22), "CAT00000000000000000\r\n");
}

TEST(PuzzleFile, ReadsBackWhatItWrote) {
  const auto content = read_puzzle(small_puzzle_file({"CAT", "ZOO", "CAR"}));
  ASSERT_TRUE(content.has_grid());
  EXPECT_EQ(grid_from_rows(content.rows), small_grid());
  ASSERT_TRUE(content.words.has_value());
  EXPECT_THAT(*content.words, ElementsAre("CAR", "CAT", "ZOO"));
}

TEST(PuzzleFile, ShortRowsRepeatTheirLastCharacter) {
  const Grid grid = grid_from_rows({"AB", "", "0"});
  EXPECT_EQ(grid.at(1, 1), 'A');
  EXPECT_EQ(grid.at(20, 1), 'B');
  EXPECT_EQ(grid.at(5, 2), kFreeCell);
  EXPECT_EQ(grid.at(20, 3), kBlockCell);
}

class LoadFile : public ::testing::Test {
 protected:
  Game& game() { return *fx.game; }
  std::vector<std::string> captions() {
    std::vector<std::string> out;
    for (const auto& label : game().view().word_list.labels())
      if (!label.caption.empty()) out.push_back(label.caption);
    return out;
  }
  GameFixture fx;
};

TEST_F(LoadFile, ListsTheWordsUnderLengthHeadings) {
  fx.write("entre.txt", small_puzzle_file({"ZOOMS", "CAT", "CAR"}));
  game().restore_puzzle();
  EXPECT_THAT(captions(), ElementsAre("   3", "CAR", "CAT", "   5", "ZOOMS"));
  EXPECT_EQ(game().view().word_list.labels()[0].colour, kHighlight);
  EXPECT_EQ(game().view().word_list.labels()[1].colour, game().view().copyright_colour);
  EXPECT_EQ(game().solution(), small_grid());
  EXPECT_EQ(game().player_grid().at(4, 1), kBlockCell);
  EXPECT_EQ(game().player_grid().at(1, 1), kFreeCell);
  EXPECT_EQ(game().view().board.paint(4, 1), CellPaint::Block);
  EXPECT_FALSE(game().view().turn_timer_running) << "a saved puzzle starts no generation";
}

TEST_F(LoadFile, APuzzleWithoutWordsShowsOneHeading) {
  fx.write("entre.txt", small_puzzle_file({}));
  game().restore_puzzle();
  EXPECT_THAT(captions(), ElementsAre("   0"));
}

TEST_F(LoadFile, KeepsEveryWordButShowsOnlyWhatTheLabelsHold) {
  std::vector<std::string> words;
  for (int i = 0; i < 120; ++i) words.push_back(std::string("W").append(std::to_string(1000 + i)));
  fx.write("entre.txt", small_puzzle_file(words));
  game().restore_puzzle();
  EXPECT_EQ(game().puzzle_words().size(), 120u);
  EXPECT_EQ(captions().size(), 101u);
  EXPECT_EQ(captions().back(), "W1099");
}

TEST_F(LoadFile, ADamagedFileStopsQuietlyWhereTheDamageIs) {
  const std::string good = small_puzzle_file({"CAT", "ZOO", "CAR"});
  fx.write("entre.txt", good);
  game().restore_puzzle();
  const Grid before = game().solution();

  struct Damage {
    const char* name;
    std::string bytes;
    bool grid_read;
  };
  const std::size_t rows_end = good.find(" 3 ");
  for (const Damage& damage : {
           Damage{"too few rows", good.substr(0, 10 * 22), false},
           Damage{"count not a number", good.substr(0, rows_end) + "many\r\nCAT\r\n", true},
           Damage{"negative count", good.substr(0, rows_end) + "-2 \r\n", true},
           Damage{"fewer words than the count", good.substr(0, rows_end) + " 9 \r\nCAT\r\n", true},
           Damage{"empty", "", false},
           Damage{"binary", std::string("\0\xFF\r\n\x1A,\"", 7), false},
       }) {
    SCOPED_TRACE(damage.name);
    fx.write("entre.txt", damage.bytes);
    game().restore_puzzle();
    EXPECT_TRUE(captions().empty());
    EXPECT_TRUE(fx.messages.shown.empty());
    if (!damage.grid_read) {
      EXPECT_EQ(game().solution(), before) << "the board keeps its puzzle";
    }
  }
}

TEST_F(LoadFile, WithNoSavedPuzzleANewOneIsGenerated) {
  game().restore_puzzle();
  EXPECT_TRUE(game().view().turn_timer_running);
  EXPECT_EQ(game().highlight_colour(), kHighlight);
  fx.run_ticks();
  EXPECT_NE(fx.read("entre.txt"), "<missing>");
  EXPECT_FALSE(captions().empty());
}

TEST_F(LoadFile, AFailedSaveKeepsTheOldFileAndPlaysTheNewPuzzleFromMemory) {
  const std::string old = small_puzzle_file({"CAT", "ZOO", "CAR"});
  fx.write("entre.txt", old);
  game().start_puzzle();
  // A folder where the temporary file would go makes every write of entre.txt fail.
  std::filesystem::create_directory(fx.file("entre.txt").string() + ".tmp-" + std::to_string(::getpid()));
  fx.run_ticks();
  EXPECT_EQ(fx.read("entre.txt"), old);
  ASSERT_EQ(fx.messages.shown.size(), 1u);
  EXPECT_THAT(fx.messages.shown[0].text, ::testing::StartsWith("The puzzle could not be saved to "));
  EXPECT_EQ(game().puzzle_words(), sorted_puzzle_words(game().used_words()));
  EXPECT_FALSE(captions().empty());
  EXPECT_FALSE(game().view().turn_timer_running);
}

}  // namespace
}  // namespace gridlark

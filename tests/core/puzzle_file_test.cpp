/*
 * Tests the puzzle file: format_puzzle writes twenty CRLF rows, a count line and the words,
 * read_puzzle reads them back, and grid_from_rows widens short rows. Through a GameFixture it also
 * checks what restore_puzzle does with the file: a good one fills the word list and the player's
 * grid, while an absent or unplayable one starts a generation whose puzzle is then saved. An
 * unplayable file is first kept aside byte for byte, as entre.txt.damaged or the next free
 * numbered name. A last test makes every write fail, to check that the old file survives and the
 * new puzzle is still played.
 */
#include "core/files/puzzle_file.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/game_fixture.h"
#include "tests/support/grid_text.h"

namespace gridlark {
namespace {

using ::testing::ElementsAre;

// A small finished puzzle: CAT and ZOO across, CAR down, all else blocked.
Grid small_grid() {
  // '0' marks a block, as the loaded grid's block at (4,1) shows.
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
  // Sorted by length, then by character code: capitals come first, so CAR, Cab and cat precede
  // ZOOMS.
  const std::string bytes = small_puzzle_file({"ZOOMS", "cat", "CAR", "Cab"});
  std::string expected;
  for (int y = 1; y <= 20; ++y) print_line(expected, small_grid().row_text(y));
  // The count line carries a space on each side of the number.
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
  // Rows extend with their last character: 'B' runs to column 20, the empty second row is all
  // free, and '0' fills row three with blocks.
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
  // Words are listed under a heading giving their length; heading captions hold spaces before the
  // digit.
  EXPECT_THAT(captions(), ElementsAre("   3", "CAR", "CAT", "   5", "ZOOMS"));
  EXPECT_EQ(game().view().word_list.labels()[0].colour, kHighlight);
  EXPECT_EQ(game().view().word_list.labels()[1].colour, game().view().copyright_colour);
  EXPECT_EQ(game().solution(), small_grid());
  // The player's grid starts with the solution's blocks and every other cell free.
  EXPECT_EQ(game().play().player_grid().at(4, 1), kBlockCell);
  EXPECT_EQ(game().play().player_grid().at(1, 1), kFreeCell);
  EXPECT_EQ(game().view().board.paint(4, 1), CellPaint::Block);
  EXPECT_FALSE(game().view().turn_timer_running) << "a saved puzzle starts no generation";
}

TEST_F(LoadFile, KeepsEveryWordButShowsOnlyWhatTheLabelsHold) {
  std::vector<std::string> words;
  for (int i = 0; i < 120; ++i) words.push_back(std::string("W").append(std::to_string(1000 + i)));
  fx.write("entre.txt", small_puzzle_file(words));
  game().restore_puzzle();
  EXPECT_EQ(game().play().words().size(), 120u);
  // All 120 words have five letters: one heading and the first 100 words fill the 101 labels, so
  // the last shown is W1099, the hundredth.
  EXPECT_EQ(captions().size(), 101u);
  EXPECT_EQ(captions().back(), "W1099");
}

// A file that cannot be set out as a playable puzzle counts as none: it is kept beside as
// entre.txt.damaged, byte for byte, and a new puzzle is made and saved in its place.
TEST(DamagedPuzzleFile, IsKeptAsideAndANewPuzzleStarts) {
  const std::string good = small_puzzle_file({"CAT", "ZOO", "CAR"});
  // The count line begins with " 3 ", so everything before it is the twenty rows.
  const std::size_t rows_end = good.find(" 3 ");
  const std::string rows = good.substr(0, rows_end);
  std::string short_row = good;
  // Removes the twentieth cell of the first row, just before its CRLF.
  short_row.erase(19, 1);  // the first row one cell short
  struct Damage {
    const char* name;
    std::string bytes;
  };
  for (const Damage& damage : {
           Damage{"too few rows", good.substr(0, 10 * 22)},
           Damage{"a row one cell short", short_row},
           Damage{"a row holding a control character", "\x01" + good.substr(1)},
           Damage{"count not a number", rows + "many\r\nCAT\r\n"},
           Damage{"count of -1", rows + "-1 \r\n"},
           Damage{"count of 2147483647", rows + " 2147483647 \r\nCAT\r\n"},
           Damage{"fewer words than the count", rows + " 9 \r\nCAT\r\n"},
           Damage{"no word", rows + " 0 \r\n"},
           Damage{"empty", ""},
           Damage{"random bytes", std::string("\0\xFF\r\n\x1A,\"", 7)},
           Damage{"larger than any puzzle", good + std::string(kLargestPuzzleFile, '\n')},
       }) {
    SCOPED_TRACE(damage.name);
    GameFixture fx(9);
    fx.write("entre.txt", damage.bytes);
    fx.game->restore_puzzle();
    EXPECT_TRUE(fx.messages.shown.empty());
    EXPECT_EQ(fx.read("entre.txt.damaged"), damage.bytes);
    ASSERT_TRUE(fx.game->view().turn_timer_running) << "a new puzzle is on its way";
    fx.run_ticks();
    EXPECT_TRUE(is_playable(read_puzzle(fx.read("entre.txt"))));
    // The new puzzle's words are the words its builder used.
    EXPECT_EQ(fx.game->play().words().size(), fx.game->builder().used_words().size());
    EXPECT_EQ(fx.read("entre.txt.damaged"), damage.bytes);
  }
}

TEST(DamagedPuzzleFile, NeverReplacesAnEarlierCopyOrWhatALinkPointsTo) {
  GameFixture fx(9);
  fx.write("entre.txt.damaged", "the first damaged file");
  TempFolder outside;
  write_file_atomically(outside.path() / "target", "not a puzzle");
  // entre.txt is a link to a file outside the fixture's folder.
  std::filesystem::create_symlink(outside.path() / "target", fx.file("entre.txt"));

  fx.game->restore_puzzle();
  fx.run_ticks();
  EXPECT_EQ(fx.read("entre.txt.damaged"), "the first damaged file");
  // With .damaged taken, the link moves, as a link, to .damaged-2.
  EXPECT_TRUE(std::filesystem::is_symlink(fx.file("entre.txt.damaged-2")));
  EXPECT_EQ(read_file(outside.path() / "target"), "not a puzzle");
  // The saved puzzle is a new regular file, not written through the link.
  EXPECT_FALSE(std::filesystem::is_symlink(fx.file("entre.txt")));
  EXPECT_TRUE(is_playable(read_puzzle(fx.read("entre.txt"))));
}

TEST(DamagedPuzzleFile, TheGamesOwnPuzzlesArePlayable) {
  EXPECT_TRUE(is_playable(read_puzzle(small_puzzle_file({"CAT", "ZOO", "CAR"}))));
  EXPECT_TRUE(is_playable(read_puzzle(small_puzzle_file({"ZOOMS"}))))
      << "a word the grid cannot take is refused at placing, not at loading";
  GameFixture fx(4);
  fx.generate_to_end();
  EXPECT_TRUE(is_playable(read_puzzle(fx.read("entre.txt"))));
}

TEST_F(LoadFile, WithNoSavedPuzzleANewOneIsGenerated) {
  game().restore_puzzle();
  EXPECT_TRUE(game().view().turn_timer_running);
  fx.run_ticks();
  EXPECT_NE(fx.read("entre.txt"), "<missing>");
  EXPECT_FALSE(captions().empty());
  EXPECT_EQ(game().view().word_list.labels()[0].colour, kHighlight) << "headings in the placed colour";
}

TEST_F(LoadFile, AFailedSaveKeepsTheOldFileAndPlaysTheNewPuzzleFromMemory) {
  const std::string old = small_puzzle_file({"CAT", "ZOO", "CAR"});
  fx.write("entre.txt", old);
  // A puzzle file is already present, yet start_puzzle begins a generation whose save is made to
  // fail.
  game().start_puzzle();
  {
    // A full disk (no file past 16 bytes, root included) makes every write of entre.txt fail.
    rlimit old_limit{};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the test
    // process.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit tiny{16, old_limit.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    fx.run_ticks();
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
  }
  // The failed save leaves the earlier file's bytes whole.
  EXPECT_EQ(fx.read("entre.txt"), old);
  ASSERT_EQ(fx.messages.shown.size(), 1u);
  EXPECT_THAT(fx.messages.shown[0].text, ::testing::StartsWith("The puzzle could not be saved to "));
  // The puzzle is played from memory: its words are the builder's, sorted as the file would hold
  // them.
  EXPECT_EQ(game().play().words(), sorted_puzzle_words(game().builder().used_words()));
  EXPECT_FALSE(captions().empty());
  EXPECT_FALSE(game().view().turn_timer_running);
}

}  // namespace
}  // namespace gridlark

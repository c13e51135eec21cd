#include "core/puzzle/generator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/puzzle/word_index.h"

#include "tests/support/grid_text.h"

namespace gridlark {
namespace {

using ::testing::ElementsAre;

class ListSource : public WordSource {
 public:
  const WordList* word_list(int length) override {
    asked.push_back(length);
    const auto found = lists.find(length);
    return found == lists.end() ? nullptr : &found->second;
  }
  std::map<int, WordList> lists;
  std::vector<int> asked;
};

// Turns run on hand-made grids: the generation goes on from the grid as it stands, as if its
// seed had `seed_length` letters (crossing words are at most one letter shorter).
class GeneratorTest : public ::testing::Test {
 protected:
  void start_on(const std::vector<std::string>& rows, int seed_length = 12) {
    grid = grid_from_text(rows);
    gen.resume(seed_length);
  }
  int blocks() const {
    int n = 0;
    for_each_cell([&](int x, int y) { n += is_blocked(grid.at(x, y)) ? 1 : 0; });
    return n;
  }

  Grid grid;
  ListSource source;
  Generator gen{grid, source};
};

TEST_F(GeneratorTest, SeedIsFramedByTwoBlocksAndItsFirstLetterCrossesDown) {
  gen.place_seed({"ALIGNMENT", 4, 7});
  EXPECT_EQ(row_of(grid, 7), "..0ALIGNMENT0.......");
  EXPECT_EQ(blocks(), 2);
  EXPECT_THAT(gen.used_words(), ElementsAre("ALIGNMENT"));

  // Left is blocked and right is a letter, so the first turn goes down through the A; a
  // seed of nine letters allows crossing words of eight at most.
  source.lists[8] = {"XXXXXXXA", "XXXXXXAX"};
  source.lists[7] = {"XXXXXXA"};
  EXPECT_TRUE(gen.run_turn());
  EXPECT_EQ(gen.examined_x(), 4);
  EXPECT_EQ(gen.examined_y(), 7);
  EXPECT_THAT(source.asked, ElementsAre(8)) << "six free cells above, twelve below: the cap rules";
  EXPECT_THAT(gen.used_words(), ElementsAre("ALIGNMENT", "XXXXXXAX"));
  EXPECT_EQ(grid.at(4, 1), 'X') << "starts on row 1: no block before";
  EXPECT_EQ(grid.at(4, 9), kBlockCell);
}

TEST_F(GeneratorTest, CrossingSearchSkipsTheBorderAndClosedCells) {
  start_on({
      "A...................",  // row 1 is never examined
      "0B0.................",  // B: left and right blocked, above free -> down
      "000.................",
      "...................C",  // column 20 is never examined
  });
  source.lists[2] = {"QB"};
  EXPECT_TRUE(gen.run_turn());
  EXPECT_EQ(row_of(grid, 1, 3), "AQ.") << "a down word ending on B";

  start_on({"A0", "0B0", "000", "...................C"});
  EXPECT_FALSE(gen.run_turn()) << "B has no free neighbour left";
  EXPECT_FALSE(gen.crossing_found());
  EXPECT_EQ(gen.examined_x(), 19);
  EXPECT_EQ(gen.examined_y(), 19);

  start_on({"", "", ".A"}, 4);
  source.lists[3] = {"XAY"};
  gen.run_turn();
  EXPECT_EQ(row_of(grid, 3, 5), "XAY0.") << "free neighbours across and down: across wins";
}

TEST_F(GeneratorTest, SpanStartsAsFarBehindAsTheCapAllows) {
  // Thirteen free cells behind Q and six ahead: the span is capped at eleven, Q last.
  start_on({"", "", "", "", ".............Q"});
  source.lists[11] = {"ABCDEFGHIJQ"};
  gen.run_turn();
  EXPECT_EQ(row_of(grid, 5), "..0ABCDEFGHIJQ0.....");

  // Three free cells behind Q: the word starts on column 1, without a block before.
  start_on({"", "", "", "", "...Q"});
  source.lists[11] = {"ABCQEFGHIJK"};
  gen.run_turn();
  EXPECT_EQ(row_of(grid, 5), "ABCQEFGHIJK0........");
}

TEST_F(GeneratorTest, ALastLetterOnColumnTwentyGetsNoBlockAfter) {
  start_on({"", "", "", "", "..........0X"}, 10);
  source.lists[9] = {"XBCDEFGHI"};
  gen.run_turn();
  EXPECT_EQ(row_of(grid, 5), "..........0XBCDEFGHI");
}

TEST_F(GeneratorTest, ShorterWordsEndOnTheCrossingLetter) {
  start_on({"", "", "", "", "..................X0"}, 10);
  source.lists[2] = {"XY", "AX"};
  gen.run_turn();
  EXPECT_EQ(row_of(grid, 5), "................0AX0");
  EXPECT_THAT(source.asked, ElementsAre(9, 8, 7, 6, 5, 4, 3, 2));
}

TEST_F(GeneratorTest, SecondLetterAheadStopsTheSpanTwoCellsBeforeIt) {
  // A, two free cells, B, one free cell, then C: the span holds five cells, the letter ahead
  // (B) falls on the fourth, and C is out of reach.
  start_on({"0", "0A..B..C...........0", "0"}, 14);
  source.lists[5] = {"AXYBZ"};
  gen.run_turn();
  EXPECT_EQ(row_of(grid, 2), "0AXYBZ0C...........0");
  EXPECT_THAT(source.asked, ElementsAre(5));
}

TEST_F(GeneratorTest, WithALetterAheadAFailedFitBlocksOneCellAndTriesNoShorterWord) {
  start_on({"0", "0A..B0", "0"}, 10);
  source.lists[4] = {"AXXC"};  // B expected at position 4
  gen.run_turn();
  EXPECT_THAT(source.asked, ElementsAre(4));
  EXPECT_EQ(row_of(grid, 2, 6), "0A.0B0") << "the cell before the letter ahead";
}

TEST_F(GeneratorTest, WithoutALetterAheadEveryLengthIsTriedBeforeBlocking) {
  start_on({"0", "0A....0", "0"}, 10);
  gen.run_turn();
  EXPECT_THAT(source.asked, ElementsAre(5, 4, 3, 2));
  EXPECT_EQ(row_of(grid, 2, 7), "0A0...0") << "behind is blocked, so the cell ahead";
}

TEST_F(GeneratorTest, TheFirstUnusedWordOfTheListWins) {
  gen.place_seed({"ABCDEFGHIJ", 3, 3});
  source.lists[9] = {"QQQQQQQQQ", "ZZAZZZZZZ", "BBABBBBBB"};
  gen.run_turn();  // down through A at (3, 3), which is the third cell from the border
  EXPECT_EQ(grid.at(3, 1), 'Z') << "starts on row 1: no block before";
  EXPECT_EQ(grid.at(3, 10), kBlockCell);
  EXPECT_THAT(gen.used_words(), ElementsAre("ABCDEFGHIJ", "ZZAZZZZZZ"));


  // Two crossings that both take the first word of the list: the second one passes over it.
  start_on({"0.0.0", "0A0A0", "0.0.0", "00000"}, 4);
  source.lists[3] = {"XAY", "QAR"};
  gen.run_turn();
  gen.run_turn();
  EXPECT_THAT(gen.used_words(), ElementsAre("XAY", "QAR")) << "a word already in the puzzle is not chosen again";
  EXPECT_EQ(row_of(grid, 1, 5), "0X0Q0");
}

TEST_F(GeneratorTest, AWordThatWouldOverwriteAnotherWordIsPassedOver) {
  // Crossing A at (2, 2) down; P sits at (2, 6), four cells ahead, as part of a word across.
  // No word of four letters reaches P, so the cell before it is blocked.
  start_on({"", "0A0", ".", ".", ".", "0P0", "."}, 10);
  source.lists[3] = {"AXY", "AQP"};
  source.lists[4] = {"ABCP", "ABCD"};
  gen.run_turn();
  EXPECT_EQ(gen.used_words().size(), 0U);
  EXPECT_EQ(grid.at(2, 5), kBlockCell) << "P must sit at position 5: no 4-letter word reaches it";
  EXPECT_EQ(grid.at(2, 6), 'P') << "the letter ahead is never overwritten";
}

TEST_F(GeneratorTest, NothingFitsBesideALetterThatCannotBeCut) {
  // The letter ahead touches the crossing cell and the cell past it is blocked: the free
  // cell behind that made this a crossing cell is blocked instead, so the turn changes
  // something and the next turn moves on.
  start_on({"0000", ".AB0", "0000"}, 10);
  gen.run_turn();
  EXPECT_EQ(row_of(grid, 2, 4), "0AB0");
}

TEST_F(GeneratorTest, TwoByTwoSquaresOfThreeLettersAreClosed) {
  start_on({"AB0", "C.0", "000", "..D0", ".EF0", "0000"});
  gen.run_turn();
  EXPECT_EQ(row_of(grid, 2, 2), "C0");
  EXPECT_EQ(row_of(grid, 4, 3), ".0D");
}

// Hands out lists and, when `indexed`, an index of each list handed out.
class IndexedListSource : public WordSource {
 public:
  const WordList* word_list(int length) override {
    const auto found = lists.find(length);
    if (found == lists.end()) return nullptr;
    m_index = WordIndex(found->second, length);
    return &found->second;
  }
  const WordIndex* word_index(int /*length*/) override { return indexed ? &m_index : nullptr; }
  std::map<int, WordList> lists;
  bool indexed = true;

 private:
  WordIndex m_index;
};

TEST(VariedChoice, DrawsEachWordThatFitsAboutEquallyOftenAndNoOther) {
  // Down through A at (2, 2): nine cells from the border, P four cells ahead, so a word of
  // nine letters must hold A second and P sixth.
  const std::vector<std::string> board = {"", "0A0", ".", ".", ".", "0P0", "."};
  const WordList fitting = {"BAXXXPXXX", "CAXXXPXXX", "DAXXXPXXX", "EAXXXPXXX"};
  for (const bool indexed : {true, false}) {
    IndexedListSource source;
    source.indexed = indexed;
    source.lists[9] = {"BAXXXQXXX", fitting[0], "BBXXXPXXX", fitting[1], fitting[2], "AXXXXPXXX", fitting[3]};
    std::map<std::string, int> chosen;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
      Grid grid = grid_from_text(board);
      Generator gen(grid, source);
      Random choices(seed);
      gen.resume(10, WordChoice::Varied, &choices);
      gen.run_turn();
      ASSERT_EQ(gen.used_words().size(), 1U);
      ++chosen[gen.used_words()[0]];
      EXPECT_EQ(grid.at(2, 6), 'P');
    }
    ASSERT_EQ(chosen.size(), fitting.size()) << (indexed ? "indexed" : "read");
    for (const std::string& word : fitting) {
      EXPECT_GE(chosen[word], 70) << word;
      EXPECT_LE(chosen[word], 130) << word;
    }
  }
}

TEST(VariedChoice, TheSameSourceChoosesTheSameWordsAndTheClassicChoiceTheFirst) {
  IndexedListSource source;
  source.lists[9] = {"ZZAZZZZZZ", "BBABBBBBB", "CCACCCCCC", "DDADDDDDD", "EEAEEEEEE"};
  const auto first_word = [&](WordChoice choice, std::uint32_t seed) {
    Grid grid;
    Generator gen(grid, source);
    Random choices(seed);
    gen.place_seed({"ABCDEFGHIJ", 3, 3, choice}, &choices);
    gen.run_turn();
    return gen.used_words().back();
  };
  std::set<std::string> drawn;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    EXPECT_EQ(first_word(WordChoice::Varied, seed), first_word(WordChoice::Varied, seed));
    EXPECT_EQ(first_word(WordChoice::Classic, seed), "ZZAZZZZZZ") << "the classic choice draws nothing";
    drawn.insert(first_word(WordChoice::Varied, seed));
  }
  EXPECT_GE(drawn.size(), 4U);
}

}  // namespace
}  // namespace gridlark

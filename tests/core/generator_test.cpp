#include "core/puzzle/generator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "tests/core/grid_text.h"

namespace gridlark {
namespace {

using ::testing::ElementsAre;

class ListHost : public GenerationHost {
 public:
  const WordList* MakeMotList(int length) override {
    asked.push_back(length);
    const auto found = lists.find(length);
    return found == lists.end() ? nullptr : &found->second;
  }
  std::map<int, WordList> lists;
  std::vector<int> asked;
};

class GeneratorTest : public ::testing::Test {
 protected:
  // Sets up a turn through the crossing cell (x, y) as the crossing search would.
  void cross_at(int x, int y, int sens, int long_max = 12) {
    gen.LettreX = x;
    gen.LettreY = y;
    gen.Lettre = grid.at(x, y);
    gen.Sens = sens;
    gen.LongMax = long_max;
    gen.PosLettre = 0;
    gen.Ecart = 0;
  }
  int blocks() const {
    int n = 0;
    for (int y = 1; y <= kGridSize; ++y)
      for (int x = 1; x <= kGridSize; ++x) n += is_blocked(grid.at(x, y)) ? 1 : 0;
    return n;
  }

  Grid grid;
  ListHost host;
  Generator gen{grid, host};
};

TEST_F(GeneratorTest, SeedIsFramedByTwoBlocksAndItsFirstLetterCrossesDown) {
  gen.Placermot({"ALIGNMENT", 4, 7});
  EXPECT_EQ(row_of(grid, 7), "..0ALIGNMENT0.......");
  EXPECT_EQ(blocks(), 2);
  EXPECT_THAT(gen.used_words(), ElementsAre("ALIGNMENT"));
  EXPECT_EQ(gen.LongMax, 9);

  gen.findletter();
  EXPECT_EQ(gen.LettreX, 4);
  EXPECT_EQ(gen.LettreY, 7);
  EXPECT_EQ(gen.Sens, 0) << "left is blocked, right is a letter: down";
  EXPECT_EQ(gen.Lettre, 'A');
}

TEST_F(GeneratorTest, CrossingSearchSkipsTheBorderAndClosedCells) {
  grid = grid_from_text({
      "A...................",  // row 1 is never examined
      "0B0.................",  // B: left and right blocked, above free -> down
      "000.................",
      "...................C",  // column 20 is never examined
  });
  gen.findletter();
  EXPECT_EQ(gen.LettreX, 2);
  EXPECT_EQ(gen.LettreY, 2);
  EXPECT_EQ(gen.Sens, 0);

  grid.at(2, 1) = kBlockCell;  // now B has no free neighbour
  gen.LettreX = gen.LettreY = 0;
  gen.findletter();
  EXPECT_FALSE(gen.crossing_found());
  EXPECT_EQ(gen.marker_x(), 19);
  EXPECT_EQ(gen.marker_y(), 19);

  grid = grid_from_text({"", ".0..", ".AB.", ".0"});
  gen.LettreX = gen.LettreY = 0;
  gen.findletter();
  EXPECT_EQ(gen.Sens, 1) << "free on both sides: across wins";
}

TEST_F(GeneratorTest, SpanStartsAsFarBehindAsTheCapAllows) {
  grid.at(14, 5) = 'Q';
  cross_at(14, 5, 1, 12);  // cap 11, 13 free cells behind
  EXPECT_EQ(gen.spanhor(), 11);
  EXPECT_EQ(gen.PosLettre, 11);

  grid = Grid();
  grid.at(4, 5) = 'Q';
  cross_at(4, 5, 1, 12);
  EXPECT_EQ(gen.spanhor(), 11);
  EXPECT_EQ(gen.PosLettre, 4);
  host.lists[11] = {"ABCQEFGHIJK"};
  gen.hordeux();
  EXPECT_EQ(row_of(grid, 5), "ABCQEFGHIJK0........") << "starts at column 1, no block before";
}

TEST_F(GeneratorTest, ALastLetterOnColumnTwentyGetsNoBlockAfter) {
  grid = grid_from_text({"", "", "", "", "..........0X"});
  cross_at(12, 5, 1, 10);
  host.lists[9] = {"XBCDEFGHI"};
  gen.hordeux();
  EXPECT_EQ(row_of(grid, 5), "..........0XBCDEFGHI");
}

TEST_F(GeneratorTest, ShorterWordsEndOnTheCrossingLetter) {
  grid.at(19, 5) = 'X';
  cross_at(19, 5, 1, 10);
  host.lists[2] = {"XY", "AX"};
  gen.hordeux();
  EXPECT_EQ(row_of(grid, 5), "................0AX0");
}

TEST_F(GeneratorTest, SecondLetterAheadStopsTheSpanTwoCellsBeforeIt) {
  grid = grid_from_text({"", "0A..B..C...........0"});
  cross_at(2, 2, 1, 14);
  EXPECT_EQ(gen.spanhor(), 5) << "A, two free cells, B, one free cell";
  EXPECT_EQ(gen.PosLettre, 1);
  EXPECT_EQ(gen.Ecart, 3);
}

TEST_F(GeneratorTest, WithALetterAheadAFailedFitBlocksOneCellAndTriesNoShorterWord) {
  grid = grid_from_text({"", "0A..B0"});
  cross_at(2, 2, 1, 10);
  host.lists[4] = {"AXXC"};  // B expected at position 4
  gen.hordeux();
  EXPECT_THAT(host.asked, ElementsAre(4));
  EXPECT_EQ(row_of(grid, 2, 6), "0A.0B0") << "the cell before the letter ahead";
}

TEST_F(GeneratorTest, WithoutALetterAheadEveryLengthIsTriedBeforeBlocking) {
  grid = grid_from_text({"", "0A....0"});
  cross_at(2, 2, 1, 10);
  gen.hordeux();
  EXPECT_THAT(host.asked, ElementsAre(5, 4, 3, 2));
  EXPECT_EQ(row_of(grid, 2, 7), "0A0...0") << "behind is blocked, so the cell ahead";
}

TEST_F(GeneratorTest, TheFirstUnusedWordOfTheListWins) {
  gen.Placermot({"ABCDEFGHIJ", 3, 3});
  host.lists[9] = {"QQQQQQQQQ", "ZZAZZZZZZ", "BBABBBBBB"};
  gen.nivdeux();  // down through A at (3, 3), which is the third cell from the border
  EXPECT_EQ(gen.Entremot, "ZZAZZZZZZ");
  EXPECT_EQ(grid.at(3, 1), 'Z') << "starts on row 1: no block before";
  EXPECT_EQ(grid.at(3, 10), kBlockCell);
  EXPECT_THAT(gen.used_words(), ElementsAre("ABCDEFGHIJ", "ZZAZZZZZZ"));

  grid = Grid();
  grid.at(10, 3) = 'A';
  cross_at(10, 3, 0, 10);
  gen.verdeux();
  EXPECT_EQ(gen.Entremot, "BBABBBBBB") << "a word already in the puzzle is not chosen again";
}

TEST_F(GeneratorTest, AWordThatWouldOverwriteAnotherWordIsPassedOver) {
  // Crossing A at (2, 2) down; a letter sits beside the column's span at (2, 6) as part of
  // a word across, and a word of the list would end right before another letter.
  grid = grid_from_text({"", "0A0", ".", ".", ".", "0P0", "."});
  cross_at(2, 2, 0, 10);
  host.lists[3] = {"AXY", "AQP"};
  // Span: A, 3 free, then P at Ecart 4 -> the span holds A and three cells; no word of 4
  host.lists[4] = {"ABCP", "ABCD"};
  gen.verdeux();
  EXPECT_EQ(gen.Entremot, "");
  EXPECT_EQ(grid.at(2, 5), kBlockCell) << "P must sit at position 5: no 4-letter word reaches it";
  EXPECT_EQ(grid.at(2, 6), 'P') << "the letter ahead is never overwritten";
}

TEST_F(GeneratorTest, NothingFitsBesideALetterThatCannotBeCut) {
  // The letter ahead touches the crossing cell and the cell past it is blocked: the free
  // cell behind that made this a crossing cell is blocked instead, so the turn changes
  // something and the next turn moves on.
  grid = grid_from_text({"", ".AB0"});
  cross_at(2, 2, 1, 10);
  gen.hordeux();
  EXPECT_EQ(row_of(grid, 2, 4), "0AB0");
}

TEST_F(GeneratorTest, TwoByTwoSquaresOfThreeLettersAreClosed) {
  grid = grid_from_text({"AB", "C.", "", "..D", ".EF"});
  gen.fillgap();
  EXPECT_EQ(row_of(grid, 2, 2), "C0");
  EXPECT_EQ(row_of(grid, 4, 3), ".0D");
}

}  // namespace
}  // namespace gridlark

/*
 * Tests for grid cell traversal and for SlotLayout, which turns a block pattern and a word list
 * into sorted distinct words grouped by length, per-group bitsets telling which words hold a given
 * letter at a given place, and per-slot cell lists with their crossings. lay_out must succeed
 * before groups, masks or slot cells are read. Patterns come from text rows in which '0' cells are
 * blocks and '.' cells are open, and each test checks a worked layout number by number.
 */
#include "core/puzzle/slot_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/puzzle/grid.h"
#include "tests/support/grid_text.h"

namespace gridlark {
namespace {

using Words = std::vector<std::string>;

// Builds a grid from text rows, one string per row.
Grid pattern_of(const std::vector<std::string>& rows) { return grid_from_text(rows, kBlockCell); }

// Only the first length() entries belong to the slot; the rest of the crossing array is not
// compared.
std::vector<int> crossings(const SlotLayout::SlotCells& cells) {
  return {cells.crossing.begin(), cells.crossing.begin() + cells.length()};
}

// For each crossed cell, in this slot's cell order, the place that cell has in the other slot.
std::vector<int> crossing_places(const SlotLayout::SlotCells& cells) {
  std::vector<int> places;
  for (int p = 0; p < cells.length(); ++p) {
    if (cells.crossing[static_cast<std::size_t>(p)] >= 0) places.push_back(cells.crossing_at[static_cast<std::size_t>(p)]);
  }
  return places;
}

// Coordinates start at 1: cell_index(kGridSize, 1) is kGridSize - 1 and cell_index(1, 2) is
// kGridSize, so the index is (y - 1) * kGridSize + x - 1.
TEST(GridCells, AreVisitedRowByRowInTheOrderOfTheirIndexes) {
  int visited = 0;
  for_each_cell([&](int x, int y) {
    EXPECT_TRUE(on_board(x, y));
    EXPECT_EQ(cell_index(x, y), visited) << x << ", " << y;
    ++visited;
  });
  EXPECT_EQ(visited, kCellCount);
  EXPECT_EQ(cell_index(kGridSize, 1), kGridSize - 1);
  EXPECT_EQ(cell_index(1, 2), kGridSize);

  // Cells with x + y = 23 and y > x: row 12 is the first row holding one, at x = 11.
  EXPECT_EQ(find_cell([](int x, int y) { return x + y == 23 && y > x; }), (GridPosition{11, 12}))
      << "the first in row order";
  // x + y = 3 first occurs in row 1 at x = 2, ahead of (1, 2) in row order.
  EXPECT_EQ(find_cell([](int x, int y) { return x + y == 3; }), (GridPosition{2, 1}));
  // No on-board cell matches, so the result is empty.
  EXPECT_FALSE(find_cell([](int x, int y) { return x > kGridSize || y < 1; }));
}

TEST(SlotLayout, MergesEqualWordsAndGroupsThemByLength) {
  // Lone slots: two of two letters and one of three across the top, two of two below.
  const Grid pattern = pattern_of({"..0..0...",
                                   "000000000",
                                   "..0..0000"});
  const std::vector<std::string> list = {"ZZZ", "BA", "CD", "AB", "BA"};  // the layout keeps views of it
  SlotLayout layout;
  ASSERT_TRUE(layout.lay_out(pattern, list));

  const std::vector<std::string_view> distinct = {"AB", "BA", "CD", "ZZZ"};
  // Distinct words come out sorted, with duplicates counted in copies: BA appears twice.
  EXPECT_EQ(layout.words(), distinct);
  EXPECT_EQ(layout.copies(), (std::vector<int>{1, 2, 1, 1}));
  ASSERT_EQ(layout.groups().size(), 2u);
  const SlotLayout::Group& pairs = layout.groups()[0];
  const SlotLayout::Group& triples = layout.groups()[1];
  EXPECT_EQ(pairs.length, 2);
  EXPECT_EQ(pairs.first_word, 0);
  EXPECT_EQ(pairs.word_count, 3);
  EXPECT_EQ(triples.length, 3);
  EXPECT_EQ(triples.first_word, 3);
  EXPECT_EQ(triples.word_count, 1);
  // One bit per word in a group: three pairs give 0b111, the single triple 0b1.
  EXPECT_EQ(layout.every_word(), (std::vector<std::uint64_t>{0b111, 0b1}));

  // Letters are numbered as they first appear: A 0, B 1, C 2, D 3, Z 4.
  EXPECT_EQ(layout.alphabet(), 5);
  // letters(group, i) gives word i of the group as letter numbers, here BA as 1 then 0.
  const std::uint8_t* ba = layout.letters(pairs, 1);
  EXPECT_EQ(ba[0], 1);
  EXPECT_EQ(ba[1], 0);
  // mask(group, place, letter) is the bitset of the group's words with that letter at that place.
  EXPECT_EQ(layout.mask(pairs, 0, 0)[0], 0b001u) << "AB starts with A";
  EXPECT_EQ(layout.mask(pairs, 1, 0)[0], 0b010u) << "BA ends with A";
  EXPECT_EQ(layout.mask(pairs, 1, 3)[0], 0b100u) << "CD ends with D";
  EXPECT_EQ(layout.mask(pairs, 0, 4)[0], 0u) << "no pair holds Z";
  EXPECT_EQ(layout.mask(triples, 2, 4)[0], 0b1u);

  ASSERT_EQ(layout.slot_cells().size(), 5u);
  std::vector<int> groups;
  std::vector<int> offsets;
  for (const SlotLayout::SlotCells& cells : layout.slot_cells()) {
    groups.push_back(cells.group);
    offsets.push_back(cells.bits_offset);
    EXPECT_EQ(crossings(cells), std::vector<int>(static_cast<std::size_t>(cells.length()), -1));
  }
  // Slots run row by row: three on the top row (lengths 2, 2, 3), then two below.
  EXPECT_EQ(groups, (std::vector<int>{0, 0, 1, 0, 0}));
  // Each slot takes as many 64-bit blocks as its group's bitset has, so with one block per group
  // the offsets rise by one.
  EXPECT_EQ(offsets, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(layout.slot_bits_size(), 5);
}

TEST(SlotLayout, BitsetsOfMoreThanSixtyFourWordsSpanTwoBlocks) {
  // 70 lone slots of two letters: seven on each odd row of the first nineteen.
  std::vector<std::string> rows;
  Words words;
  // Each pass adds a row of seven two-letter slots, a full row of blocks, and seven words whose
  // first letter comes from the pass and second runs from a to g.
  for (int row = 0; row < 10; ++row) {
    rows.push_back("..0..0..0..0..0..0..");
    rows.push_back(std::string(kGridSize, '0'));
    for (int i = 0; i < 7; ++i) words.push_back({static_cast<char>('A' + row), static_cast<char>('a' + i)});
  }
  SlotLayout layout;
  ASSERT_TRUE(layout.lay_out(pattern_of(rows), words));
  ASSERT_EQ(layout.groups().size(), 1u);
  const SlotLayout::Group& group = layout.groups()[0];
  EXPECT_EQ(group.word_count, 70);
  // 70 words need two 64-bit blocks.
  EXPECT_EQ(group.blocks, 2);
  // Words 64 to 69 fall in the second block as bits 0 to 5.
  EXPECT_EQ(layout.every_word(), (std::vector<std::uint64_t>{~std::uint64_t{0}, 0b111111}));
  // The words starting with J are the last seven: bit 63 of the first block and bits 0 to 5
  // of the second. Letters are numbered as they first appear: A, a to g, then B to J, so J
  // is 16.
  EXPECT_EQ(layout.words().back(), "Jg");
  const std::uint64_t* starts_with_j = layout.mask(group, 0, 16);
  EXPECT_EQ(starts_with_j[0], std::uint64_t{1} << 63);
  EXPECT_EQ(starts_with_j[1], 0b111111u);
  ASSERT_EQ(layout.slot_cells().size(), 70u);
  // With two blocks per slot, slot 69 starts at 69 * 2 = 138, and 70 slots need 140.
  EXPECT_EQ(layout.slot_cells()[69].bits_offset, 138);
  EXPECT_EQ(layout.slot_bits_size(), 140);
}

TEST(SlotLayout, CrossingsNameTheOtherSlotAndTheCellsPlaceInIt) {
  // Across: RODE on row 2 from column 1. Down: ADS in column 3 from row 1, crossing RODE's
  // third cell with its second.
  const Grid pattern = pattern_of({"00.0",
                                   "....",
                                   "00.0"});
  const std::vector<std::string> list = {"ADS", "RODE"};
  SlotLayout layout;
  ASSERT_TRUE(layout.lay_out(pattern, list));
  ASSERT_EQ(layout.slot_cells().size(), 2u);
  // Here the across slot is index 0 and the down slot index 1, the numbers the crossings refer to.
  const SlotLayout::SlotCells& across = layout.slot_cells()[0];
  const SlotLayout::SlotCells& down = layout.slot_cells()[1];
  // Slot holds the start column and row, whether it runs across, and its length.
  EXPECT_EQ(across.slot, (Slot{1, 2, true, 4}));
  EXPECT_EQ(down.slot, (Slot{3, 1, false, 3}));
  // Only RODE's third cell crosses, naming slot 1; crossing_places gives 1, the place of that cell
  // in ADS.
  EXPECT_EQ(crossings(across), (std::vector<int>{-1, -1, 1, -1}));
  EXPECT_EQ(crossing_places(across), std::vector<int>{1});
  EXPECT_EQ(crossings(down), (std::vector<int>{-1, 0, -1}));
  EXPECT_EQ(crossing_places(down), std::vector<int>{2});
  EXPECT_EQ(down.cells[0], cell_index(3, 1));
  EXPECT_EQ(down.cells[1], cell_index(3, 2));
  // The shared cell has the same index in both slots.
  EXPECT_EQ(down.cells[1], across.cells[2]);
  EXPECT_EQ(down.cells[2], cell_index(3, 3));
}

TEST(SlotLayout, RefusesWordsThatCannotMatchTheSlotsOneForOne) {
  const Grid atlas = pattern_of({".....",
                                 ".00.0",
                                 ".00.0"});
  struct Case {
    const char* name;
    Words words;
    bool laid_out;
  };
  // lay_out succeeds only when every slot length has exactly as many words as slots; this pattern
  // has one five-letter slot and two three-letter slots.
  const std::vector<Case> cases = {
      {"one word per slot", {"ATLAS", "ANT", "APE"}, true},
      {"one word too many", {"ATLAS", "ANT", "APE", "ASP"}, false},
      {"one word too few", {"ATLAS", "ANT"}, false},
      {"a length that has no slot", {"ATLAS", "ANT", "APES"}, false},
      {"a one-letter word", {"ATLAS", "ANT", "APE", "A"}, false},
      {"a word longer than a row", {"ATLAS", "ANT", "APE", std::string(kGridSize + 1, 'A')}, false},
  };
  SlotLayout layout;
  // The same layout object is reused across cases, so a false result right after a true one is
  // expected.
  for (const Case& c : cases) EXPECT_EQ(layout.lay_out(atlas, c.words), c.laid_out) << c.name;

  const std::vector<std::string> no_words;
  // An empty pattern with an empty list succeeds and leaves every output empty, even after the
  // earlier calls.
  ASSERT_TRUE(layout.lay_out(pattern_of({}), no_words)) << "no slot, no word";
  EXPECT_TRUE(layout.slot_cells().empty());
  EXPECT_TRUE(layout.groups().empty());
  EXPECT_EQ(layout.slot_bits_size(), 0);
}

}  // namespace
}  // namespace gridlark

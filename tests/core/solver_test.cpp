#include "core/puzzle/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/field_reader.h"
#include "core/files/file_io.h"
#include "core/puzzle/grid.h"

namespace gridlark {
namespace {

// A grid from its top rows written out ('0' a block, '.' a free cell, anything else a
// letter); cells beyond the given rows and columns are blocked.
Grid grid_of(std::initializer_list<std::string_view> rows) {
  Grid grid;
  for_each_cell([&](int x, int y) { grid.at(x, y) = kBlockCell; });
  int y = 1;
  for (const std::string_view row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      grid.at(static_cast<int>(i) + 1, y) = row[i] == '.' ? kFreeCell : row[i];
    }
    ++y;
  }
  return grid;
}

using Words = std::vector<std::string>;

// A grid where one across word carries two down words of the same length that both start
// with A: ANT and APE swap.
Grid atlas_grid() {
  return grid_of({"ATLAS",
                  "N00P0",
                  "T00E0"});
}

// A grid whose only filling is the one shown: CAR cannot go across, since RODE must start
// with the last letter of the down word.
Grid cat_grid() {
  return grid_of({"CAT0",
                  "A000",
                  "RODE"});
}

// Four lone slots of length 2.
Grid four_pairs_grid() {
  return grid_of({"AB0CD", "00000", "EF0GH"});
}

TEST(SolverSlots, FindsMaximalRunsAcrossThenDown) {
  const Grid grid = grid_of({"CAT0Z",
                             "A0000",
                             "RODE0",
                             "0000Q"});
  const std::vector<Slot> expected = {
      {1, 1, true, 3}, {1, 3, true, 4}, {1, 1, false, 3}};
  EXPECT_EQ(find_slots(grid), expected);
  EXPECT_EQ(slot_text(grid, expected[1]), "RODE");
  EXPECT_EQ(slot_text(grid, expected[2]), "CAR");
}

TEST(SolverSlots, RunsReachTheBorderAndFreeCellsCountAsOpen) {
  Grid grid = grid_of({});
  for (int x = 1; x <= kGridSize; ++x) grid.at(x, kGridSize) = 'A';
  grid.at(kGridSize, kGridSize - 1) = kFreeCell;
  const std::vector<Slot> expected = {{1, kGridSize, true, kGridSize},
                                      {kGridSize, kGridSize - 1, false, 2}};
  EXPECT_EQ(find_slots(grid), expected);
  EXPECT_EQ(slot_text(grid, expected[1]), std::string("\0A", 2));
  EXPECT_TRUE(find_slots(grid_of({})).empty());
}

struct ConsistencyCase {
  const char* name;
  Grid grid;
  Words words;
  bool consistent;
};

TEST(SolverConsistency, SlotTextsMustMatchTheWordsAsAMultiset) {
  const std::vector<ConsistencyCase> cases = {
      {"exact list", cat_grid(), {"CAT", "CAR", "RODE"}, true},
      {"any order", cat_grid(), {"RODE", "CAR", "CAT"}, true},
      {"a word missing", cat_grid(), {"CAT", "RODE"}, false},
      {"an extra word", cat_grid(), {"CAT", "CAR", "RODE", "DOE"}, false},
      {"one letter differs", cat_grid(), {"CAT", "CAR", "RODS"}, false},
      {"a word listed twice", cat_grid(), {"CAT", "CAT", "RODE"}, false},
      {"parallel words touch", grid_of({"CAT", "DOG"}), {"CAT", "DOG"}, false},
      {"touching runs listed", grid_of({"CAT", "DOG"}), {"CAT", "DOG", "CD", "AO", "TG"}, true},
      {"twin slots, one copy", grid_of({"AB0AB"}), {"AB"}, false},
      {"twin slots, two copies", grid_of({"AB0AB"}), {"AB", "AB"}, true},
      {"twin slots, three copies", grid_of({"AB0AB"}), {"AB", "AB", "AB"}, false},
      {"a lone letter", grid_of({"AB0X"}), {"AB"}, false},
      {"a free cell in a run", grid_of({"A.C"}), {"AXC"}, false},
      {"empty board", grid_of({}), {}, true},
      {"case counts", grid_of({"AB"}), {"ab"}, false},
      {"8-bit letters", grid_of({"\xC9T\xC9"}), {"\xC9T\xC9"}, true},
  };
  Solver solver;
  for (const ConsistencyCase& c : cases) {
    EXPECT_EQ(is_consistent(c.grid, c.words), c.consistent) << c.name;
    // The draw search's check over one layout says the same, and counts as count_solutions
    // does, or not at all for an inconsistent grid when asked not to.
    const Solver::Checked checked = solver.check(c.grid, c.words, 2);
    EXPECT_EQ(checked.consistent, c.consistent) << c.name;
    EXPECT_EQ(checked.solutions, count_solutions(c.grid, c.words, 2)) << c.name;
    const Solver::Checked uncounted = solver.check(c.grid, c.words, 2, false);
    EXPECT_EQ(uncounted.consistent, c.consistent) << c.name;
    EXPECT_EQ(uncounted.solutions, c.consistent ? checked.solutions : 0) << c.name;
    EXPECT_TRUE(solver.decided()) << c.name;
  }
}

struct CountCase {
  const char* name;
  Grid pattern;
  Words words;
  int limit;
  int solutions;
};

TEST(SolverCount, CountsDistinctFillingsUpToTheLimit) {
  const std::vector<CountCase> cases = {
      {"one way", cat_grid(), {"CAT", "CAR", "RODE"}, 2, 1},
      {"two down words swap", atlas_grid(), {"ATLAS", "ANT", "APE"}, 10, 2},
      {"letters of the pattern ignored", grid_of({"XXXXX", "X00X0", "X00X0"}),
       {"ATLAS", "ANT", "APE"}, 10, 2},
      {"limit stops the count", atlas_grid(), {"ATLAS", "ANT", "APE"}, 1, 1},
      {"all orders of lone slots", four_pairs_grid(), {"AB", "CD", "EF", "GH"}, 100, 24},
      {"default limit", four_pairs_grid(), {"AB", "CD", "EF", "GH"}, 2, 2},
      {"limit below one", four_pairs_grid(), {"AB", "CD", "EF", "GH"}, 0, 0},
      {"identical copies swap unseen", four_pairs_grid(), {"AB", "AB", "CD", "CD"}, 100, 6},
      {"all copies of one word", four_pairs_grid(), {"AB", "AB", "AB", "AB"}, 100, 1},
      {"crossings never agree", atlas_grid(), {"ATLAS", "ANT", "OPE"}, 10, 0},
      {"a length short", atlas_grid(), {"ATLAS", "ANT", "APES"}, 10, 0},
      {"a word too many", atlas_grid(), {"ATLAS", "ANT", "APE", "ASP"}, 10, 0},
      {"a word too few", atlas_grid(), {"ATLAS", "ANT"}, 10, 0},
      {"a one-letter word", atlas_grid(), {"ATLAS", "ANT", "APE", "A"}, 10, 0},
      {"an empty word", atlas_grid(), {"ATLAS", "ANT", "APE", ""}, 10, 0},
      {"a word longer than a row", atlas_grid(),
       {"ATLAS", "ANT", "APE", std::string(kGridSize + 1, 'A')}, 10, 0},
      {"no slot, no word", grid_of({}), {}, 2, 1},
      {"no slot, one word", grid_of({}), {"AB"}, 2, 0},
      {"a filled square reads both ways", grid_of({"AB", "CD"}), {"AB", "CD", "AC", "BD"}, 10, 2},
  };
  Solver shared;
  for (const CountCase& c : cases) {
    EXPECT_EQ(count_solutions(c.pattern, c.words, c.limit), c.solutions) << c.name;
    EXPECT_EQ(shared.count_solutions(c.pattern, c.words, c.limit), c.solutions)
        << c.name << " (reused solver)";
  }
}

// Seven combs: a full across word on top, ten down words of two letters hanging from its
// odd columns. Every down word starts with its own letter, so each across word drags its ten
// down words along and the seven across words can take the seven rows in any order. With 70
// distinct two-letter words, the bitsets span more than one 64-bit block.
struct Combs {
  Grid grid;
  Words words;
};
Combs make_combs() {
  std::vector<char> starts;
  for (int c = 'A'; c <= 'Z'; ++c) starts.push_back(static_cast<char>(c));
  for (int c = 'a'; c <= 'z'; ++c) starts.push_back(static_cast<char>(c));
  for (int c = 0xC0; c < 0xC0 + 18; ++c) starts.push_back(static_cast<char>(c));

  Combs combs;
  combs.grid = grid_of({});
  std::size_t next = 0;
  for (int top = 1; top <= kGridSize; top += 3) {
    std::string across(kGridSize, 'E');
    for (int x = 1; x <= kGridSize; x += 2) {
      const char start = starts[next++];
      across[static_cast<std::size_t>(x - 1)] = start;
      combs.grid.at(x, top + 1) = 'Z';
      combs.words.push_back(std::string{start, 'Z'});
    }
    for (int x = 1; x <= kGridSize; ++x) combs.grid.at(x, top) = across[static_cast<std::size_t>(x - 1)];
    combs.words.push_back(across);
  }
  return combs;
}

TEST(SolverCount, ManyWordsOfOneLength) {
  Combs combs = make_combs();
  ASSERT_EQ(combs.words.size(), 77u);
  ASSERT_TRUE(is_consistent(combs.grid, combs.words));
  // Visiting 5040 fillings takes more steps than the default budget allows.
  constexpr long kBudget = 100'000'000;
  EXPECT_EQ(count_solutions(combs.grid, combs.words, 10000, kBudget), 5040);
  EXPECT_LT(count_solutions(combs.grid, combs.words, 10000), 5040) << "cut off by the budget";

  // The last down word no longer starts with a letter of any across word.
  auto last_down = std::find_if(combs.words.rbegin(), combs.words.rend(),
                                [](const std::string& w) { return w.size() == 2; });
  (*last_down)[0] = '#';
  EXPECT_EQ(count_solutions(combs.grid, combs.words, 10000, kBudget), 0);
}

// The fillings of the pattern found the plain way: slots in order, every distinct word left
// that agrees with the letters so far.
int reference_count(const Grid& pattern, const Words& words) {
  const std::vector<Slot> slots = find_slots(pattern);
  std::vector<std::string> distinct = words;
  std::sort(distinct.begin(), distinct.end());
  std::vector<int> copies;
  std::vector<std::string> unique;
  for (const std::string& w : distinct) {
    if (!unique.empty() && unique.back() == w) {
      ++copies.back();
    } else {
      unique.push_back(w);
      copies.push_back(1);
    }
  }
  Grid board = pattern;
  for_each_cell([&](int x, int y) {
    if (!is_blocked(board.at(x, y))) board.at(x, y) = kFreeCell;
  });

  int count = 0;
  auto fill = [&](auto&& self, std::size_t s) -> void {
    if (s == slots.size()) {
      ++count;
      return;
    }
    const Slot& slot = slots[s];
    for (std::size_t w = 0; w < unique.size(); ++w) {
      if (copies[w] == 0 || unique[w].size() != static_cast<std::size_t>(slot.length)) continue;
      const Grid saved = board;
      bool fits = true;
      for (int i = 0; i < slot.length && fits; ++i) {
        char& cell = slot.across ? board.at(slot.x + i, slot.y) : board.at(slot.x, slot.y + i);
        const char letter = unique[w][static_cast<std::size_t>(i)];
        fits = is_free(cell) || cell == letter;
        cell = letter;
      }
      if (fits) {
        --copies[w];
        self(self, s + 1);
        ++copies[w];
      }
      board = saved;
    }
  };
  fill(fill, 0);
  return count;
}

TEST(SolverCount, AgreesWithPlainBacktrackingOnRandomSmallGrids) {
  std::mt19937 random(20240517);
  std::bernoulli_distribution blocked(0.3);
  std::uniform_int_distribution<int> letter(0, 2);
  Solver solver;
  int with_many = 0;
  for (int round = 0; round < 300; ++round) {
    Grid grid = grid_of({});
    for (int y = 1; y <= 5; ++y)
      for (int x = 1; x <= 5; ++x)
        grid.at(x, y) = blocked(random) ? kBlockCell : static_cast<char>('A' + letter(random));
    Words words;
    for (const Slot& slot : find_slots(grid)) words.push_back(slot_text(grid, slot));
    const int expected = reference_count(grid, words);
    ASSERT_GE(expected, 1);
    EXPECT_EQ(solver.count_solutions(grid, words, 1000000), expected) << "round " << round;
    if (expected > 1) ++with_many;
  }
  EXPECT_GT(with_many, 30);
}

// The grid and words of a puzzle file: 20 rows, a count line, the words.
struct PuzzleFile {
  Grid grid;
  Words words;
};
PuzzleFile load_puzzle(const std::string& name) {
  PuzzleFile puzzle;
  const auto bytes = read_file(std::string(GRIDLARK_FIXTURES) + "/puzzles/" + name);
  if (!bytes) return puzzle;
  FieldReader reader(*bytes);
  for (int y = 1; y <= kGridSize; ++y) {
    const std::string row = reader.next().value_or("");
    for (int x = 1; x <= kGridSize && x <= static_cast<int>(row.size()); ++x) {
      puzzle.grid.at(x, y) = row[static_cast<std::size_t>(x - 1)];
    }
  }
  const int count = reader.next_int16().value_or(0);
  for (int i = 0; i < count; ++i) puzzle.words.push_back(reader.next().value_or(""));
  return puzzle;
}

TEST(SolverCount, CrissCrossPuzzleFiles) {
  struct FileCase {
    const char* file;
    std::size_t words;
    int solutions;
  };
  const FileCase cases[] = {
      {"crisscross-45.txt", 45, 8},
      {"crisscross-49.txt", 49, 1},
      {"crisscross-58.txt", 58, 2},
  };
  for (const FileCase& c : cases) {
    const PuzzleFile puzzle = load_puzzle(c.file);
    ASSERT_EQ(puzzle.words.size(), c.words) << c.file;
    EXPECT_TRUE(is_consistent(puzzle.grid, puzzle.words)) << c.file;
    EXPECT_EQ(count_solutions(puzzle.grid, puzzle.words, 100), c.solutions) << c.file;
  }
}

}  // namespace
}  // namespace gridlark

namespace gridlark {
namespace {

TEST(WordStandsFramed, OnlyAWholeRunBetweenBlocksOrTheBorderCounts) {
  std::vector<std::string> rows(20, std::string(20, '0'));
  rows[0] = "CAT0CATS000000000000";
  rows[1] = "O0000000000000000000";
  rows[2] = "W0000000000000000000";
  Grid grid;
  for (int y = 1; y <= 20; ++y)
    for (int x = 1; x <= 20; ++x) grid.at(x, y) = rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
  EXPECT_TRUE(word_stands_framed(grid, "CAT")) << "from the border to a block";
  EXPECT_TRUE(word_stands_framed(grid, "CATS"));
  EXPECT_TRUE(word_stands_framed(grid, "COW")) << "down";
  EXPECT_FALSE(word_stands_framed(grid, "ATS")) << "part of a longer run";
  EXPECT_FALSE(word_stands_framed(grid, "CO"));
  EXPECT_FALSE(word_stands_framed(grid, "DOG"));
}

}  // namespace
}  // namespace gridlark

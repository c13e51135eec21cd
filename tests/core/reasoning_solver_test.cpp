#include "core/puzzle/reasoning_solver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/word_lists.h"
#include "core/puzzle/difficulty.h"
#include "core/puzzle/draw_search.h"
#include "core/puzzle/random.h"
#include "core/puzzle/solver.h"

namespace gridlark {
namespace {

using Words = std::vector<std::string>;

// A grid from its top rows written out ('0' a block, anything else a letter); cells beyond
// the given rows and columns are blocked.
Grid grid_of(const std::vector<std::string_view>& rows) {
  Grid grid;
  for_each_cell([&](int x, int y) { grid.at(x, y) = kBlockCell; });
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      grid.at(static_cast<int>(x) + 1, static_cast<int>(y) + 1) = rows[y][x];
  return grid;
}

// The pattern the player is given: the same blocks, every other cell free.
Grid blank(const Grid& grid) {
  Grid pattern = grid;
  for_each_cell([&](int x, int y) {
    if (!is_blocked(pattern.at(x, y))) pattern.at(x, y) = kFreeCell;
  });
  return pattern;
}

struct RuleCase {
  const char* name;
  std::vector<std::string_view> rows;  // the solution
  Words words;
  bool solved;
  int only_word;
  int one_candidate;
  int one_slot;
  int look_ahead;
  // The score worked out by hand: 100 times the mean, over the placements, of one over the
  // forced words on offer, plus 10 per one-slot placement and 15 per look-ahead exclusion.
  int score;
};

class EachRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(EachRule, PlacesWhatItsRulesForceAndNothingElse) {
  const RuleCase& c = GetParam();
  const Grid solution = grid_of(c.rows);
  ASSERT_TRUE(is_consistent(solution, c.words));
  ReasoningSolver solver;
  const Reasoning reasoning = solver.solve(blank(solution), c.words);

  EXPECT_EQ(reasoning.solved(), c.solved);
  EXPECT_EQ(reasoning.uses(Rule::OnlyWordOfLength), c.only_word);
  EXPECT_EQ(reasoning.uses(Rule::OneCandidate), c.one_candidate);
  EXPECT_EQ(reasoning.uses(Rule::OneSlotForWord), c.one_slot);
  EXPECT_EQ(reasoning.uses(Rule::LookAhead), c.look_ahead);
  EXPECT_EQ(reasoning.steps(), c.only_word + c.one_candidate + c.one_slot);
  EXPECT_EQ(reasoning.score(), c.score);
  if (c.solved) {
    EXPECT_EQ(reasoning.grid(), solution);
    EXPECT_NE(reasoning.level(), Difficulty::Any);
  } else {
    EXPECT_EQ(reasoning.level(), Difficulty::Any);
    EXPECT_EQ(reasoning.score(), 0);
  }
  // Whatever the rules placed agrees with the only solution.
  for_each_cell([&](int x, int y) {
    if (!is_free(reasoning.grid().at(x, y))) {
      EXPECT_EQ(reasoning.grid().at(x, y), solution.at(x, y)) << x << ", " << y;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(
    HandMadeGrids, EachRule,
    ::testing::Values(
        // RODE is the only word of four letters; then CAR is the only one of three that ends
        // with RODE's R, and CAT the only word of three letters left. On offer: RODE alone;
        // then CAR (one candidate) beside CAT (one slot: the column ends with R); then CAT
        // alone. Score: 100 * (1 + 1/2 + 1) / 3 = 83.
        RuleCase{"OnlyWordThenOneCandidate", {"CAT0", "A000", "RODE"}, {"CAT", "CAR", "RODE"},
                 true, 2, 1, 0, 0, 83},
        // Once BCC stands down the right, both rows read ?C and fit BC and AC, and the left
        // column fits all three short words: nothing has one candidate. But BA ends with A,
        // and only the left column has no letter yet: BA fits there alone. On offer: BCC
        // alone, BA alone, then both rows at once, then the last row alone. Score:
        // 100 * (1 + 1 + 1/2 + 1) / 4 + 10 = 97.5, rounded to 98.
        RuleCase{"OneSlotForWordOpensIt", {"0B", "BC", "AC"}, {"BC", "AC", "BA", "BCC"},
                 true, 2, 1, 1, 0, 98},
        // Three slots of two and three words of two, no letter anywhere: every slot fits every
        // word. Across, BB would leave the left column (ending with B) no word, and CC would
        // leave the right column (starting with C) none: the across word is BC. On offer: BC
        // alone, then both columns at once, then the last column alone. Score:
        // 100 * (1 + 1/2 + 1) / 3 + 15 * 2 = 113.3, rounded to 113.
        RuleCase{"LookAheadRulesOutTwoCandidates", {"B0", "BC", "0C"}, {"BB", "BC", "CC"},
                 true, 1, 2, 0, 2, 113},
        // One filling only (the top row cannot be CAA: the bottom row would need a second
        // word starting with C), but every first word leaves every slot a candidate: the
        // contradiction shows three placements later. The rules place nothing.
        RuleCase{"NeedsGuessingAndIsRefused", {"000", "ACC", "CA0", "0AA"},
                 {"ACC", "CA", "AA", "AC", "CAA"}, false, 0, 0, 0, 0, 0},
        // Two fillings: ANT and APE swap. ATLAS is placed, then nothing is forced.
        RuleCase{"TwoSolutionsAreRefused", {"ATLAS", "N00P0", "T00E0"}, {"ATLAS", "ANT", "APE"},
                 false, 1, 0, 0, 0, 0},
        // Two copies of one word: each is the only word of its length. On offer: both slots,
        // then the last one. Score: 100 * (1/2 + 1) / 2 = 75.
        RuleCase{"CopiesOfOneWord", {"AB0AB"}, {"AB", "AB"}, true, 2, 0, 0, 0, 75}),
    [](const ::testing::TestParamInfo<RuleCase>& param) { return std::string(param.param.name); });

TEST(ReasoningSolver, WordsThatCannotFillTheSlotsAreNotSolved) {
  const Grid cat = blank(grid_of({"CAT0", "A000", "RODE"}));
  const std::vector<Words> lists = {
      {"CAT", "CAR"},                       // a slot of four without a word
      {"CAT", "CAR", "RODE", "ODE"},        // a word without a slot
      {"CAT", "CAR", "RODES"},              // a length with no slot
      {"CAT", "CAR", "R"},                  // a word too short to have a slot
      {"CAT", "CAR", std::string(21, 'A')}, // a word longer than the board
  };
  ReasoningSolver solver;
  for (const Words& words : lists) {
    const Reasoning reasoning = solver.solve(cat, words);
    EXPECT_FALSE(reasoning.solved()) << words.back();
    EXPECT_EQ(reasoning.steps(), 0) << words.back();
    EXPECT_EQ(reasoning.grid(), cat) << words.back();
  }
  const Reasoning empty = solver.solve(grid_of({}), {});
  EXPECT_TRUE(empty.solved());
  EXPECT_EQ(empty.steps(), 0);
}

TEST(ReasoningSolver, ASolverUsedAgainGivesTheSameAnswer) {
  const Grid look = grid_of({"B0", "BC", "0C"});
  const Words look_words = {"BB", "BC", "CC"};
  ReasoningSolver reused;
  const Reasoning first = reused.solve(blank(look), look_words);
  reused.solve(blank(grid_of({"ATLAS", "N00P0", "T00E0"})), {"ATLAS", "ANT", "APE"});
  const Reasoning again = reused.solve(blank(look), look_words);
  EXPECT_EQ(again.grid(), first.grid());
  EXPECT_EQ(again.score(), first.score());
  EXPECT_EQ(again.uses(Rule::LookAhead), first.uses(Rule::LookAhead));
}

// Every puzzle the draw search keeps is solved by the rules back to its own grid, and the
// harder rules cost score: a puzzle that needed look-ahead is never Easy.
TEST(ReasoningSolver, SolvesKeptPuzzlesBackToTheirGrid) {
  std::set<Difficulty> levels_seen;
  for (const char* language : {"En", "Fr"}) {
    LanguageWordLists lists(GRIDLARK_DATA, language);
    ReasoningSolver solver;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      Random random(seed);
      DrawBounds bounds;
      bounds.max_time = std::chrono::hours(1);
      const DrawResult draw = search_draw(random, lists, bounds);
      ASSERT_TRUE(draw.stats.good()) << language << " seed " << seed;
      const Reasoning reasoning = solver.solve(blank(draw.grid), draw.words);
      ASSERT_TRUE(reasoning.solved()) << language << " seed " << seed;
      EXPECT_EQ(reasoning.grid(), draw.grid) << language << " seed " << seed;
      EXPECT_EQ(reasoning.steps(), static_cast<int>(draw.words.size()));
      // The grades as the game states them: Easy below 18, Medium from 18 to 23, Hard from 24.
      const int score = reasoning.score();
      EXPECT_EQ(reasoning.level(), score < 18 ? Difficulty::Easy : score < 24 ? Difficulty::Medium : Difficulty::Hard)
          << language << " seed " << seed << " score " << score;
      levels_seen.insert(reasoning.level());
      if (reasoning.uses(Rule::LookAhead) > 0) {
        EXPECT_EQ(reasoning.level(), Difficulty::Hard);
      }
    }
  }
  EXPECT_GE(levels_seen.size(), 2u) << "the puzzles span more than one level";
}

// A draw search asked for a level keeps a puzzle of that level, the same one for the same
// seed, and the rules grade the kept grid as the search did.
TEST(LevelDraw, SameSeedSamePuzzleOfTheLevelAskedFor) {
  for (const char* language : {"En", "Fr"}) {
    LanguageWordLists lists(GRIDLARK_DATA, language);
    for (const Difficulty level : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
      for (const std::uint32_t seed : {5u, 2026u}) {
        DrawBounds bounds;
        bounds.level = level;
        bounds.max_draws = 5000;
        bounds.max_time = std::chrono::hours(1);
        Random first_random(seed);
        Random second_random(seed);
        const DrawResult first = search_draw(first_random, lists, bounds);
        const DrawResult second = search_draw(second_random, lists, bounds);
        const std::string where = std::string(language) + " " + std::string(difficulty_name(level)) +
                                  " seed " + std::to_string(seed);
        ASSERT_TRUE(first.stats.good()) << where;
        EXPECT_EQ(first.stats.level, level) << where;
        EXPECT_EQ(second.grid, first.grid) << where;
        EXPECT_EQ(second.stats.draws, first.stats.draws) << where;
        const Reasoning reasoning = ReasoningSolver().solve(blank(first.grid), first.words);
        EXPECT_TRUE(reasoning.solved()) << where;
        EXPECT_EQ(reasoning.level(), level) << where;
        EXPECT_EQ(reasoning.score(), first.stats.score) << where;
      }
    }
  }
}

TEST(Difficulty, NamesAndScores) {
  for (const Difficulty level : {Difficulty::Any, Difficulty::Easy, Difficulty::Medium, Difficulty::Hard})
    EXPECT_EQ(difficulty_from_name(difficulty_name(level)), level);
  EXPECT_EQ(difficulty_from_name("HARD"), Difficulty::Hard);
  EXPECT_EQ(difficulty_from_name("Medium"), Difficulty::Medium);
  for (const std::string_view bad : {"", "har", "hardest", "difficile", " easy"})
    EXPECT_FALSE(difficulty_from_name(bad).has_value()) << bad;

  EXPECT_EQ(level_of_score(0), Difficulty::Easy);
  EXPECT_EQ(level_of_score(kMediumScore - 1), Difficulty::Easy);
  EXPECT_EQ(level_of_score(kMediumScore), Difficulty::Medium);
  EXPECT_EQ(level_of_score(kHardScore - 1), Difficulty::Medium);
  EXPECT_EQ(level_of_score(kHardScore), Difficulty::Hard);
}

}  // namespace
}  // namespace gridlark

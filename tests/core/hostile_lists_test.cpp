// Word lists made to stall the engine: the solver's step budget, the draw search that treats
// an unsettled count as "not unique", and the game finishing every puzzle on such lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/word_lists.h"
#include "core/puzzle/draw_search.h"
#include "core/puzzle/solver.h"
#include "hostile_lists/hostile_word_lists.h"
#include "tests/support/game_fixture.h"
#include "tests/support/puzzle_checks.h"
#include "tests/support/temp_folder.h"

namespace gridlark {

void PrintTo(HostileKind kind, std::ostream* out) { *out << hostile_kind_name(kind); }

namespace {

// The hostile lists of one kind, written as a program folder of both languages.
class HostileFolder {
 public:
  explicit HostileFolder(HostileKind kind) { m_ok = write_hostile_lists(kind, m_folder.path()); }
  [[nodiscard]] const std::filesystem::path& path() const { return m_folder.path(); }
  [[nodiscard]] bool ok() const { return m_ok; }

 private:
  TempFolder m_folder;
  bool m_ok = false;
};

// The first draw of a seed, generated to the end: a finished puzzle to count.
struct Drawn {
  Grid grid;
  std::vector<std::string> words;
};

Drawn first_draw(WordSource& lists, std::uint32_t seed) {
  Random random(seed);
  DrawBounds bounds;
  bounds.filter = false;
  const DrawResult result = search_draw(random, lists, bounds);
  return {result.grid, result.words};
}

TEST(SolverBudget, ACountIsSettledExactlyWhenItsBudgetCoversItsSteps) {
  int searched = 0;
  for (const char* language : {"En", "Fr"}) {
    LanguageWordLists lists(GRIDLARK_DATA, language);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      const Drawn drawn = first_draw(lists, seed);
      Solver solver;
      const int count = solver.count_solutions(drawn.grid, drawn.words, 2);
      ASSERT_TRUE(solver.decided()) << language << " seed " << seed;
      const long needed = solver.steps();
      if (needed <= 1) continue;  // no search: the lengths do not match, or nothing to fill
      ++searched;

      solver.set_step_budget(needed);
      EXPECT_EQ(solver.count_solutions(drawn.grid, drawn.words, 2), count);
      EXPECT_TRUE(solver.decided());
      EXPECT_EQ(solver.steps(), needed) << "the same count takes the same steps";

      solver.set_step_budget(needed - 1);
      EXPECT_LE(solver.count_solutions(drawn.grid, drawn.words, 2), count);
      EXPECT_FALSE(solver.decided()) << language << " seed " << seed;

      solver.set_step_budget(Solver::kDefaultStepBudget);
      EXPECT_EQ(solver.count_solutions(drawn.grid, drawn.words, 2), count);
      EXPECT_TRUE(solver.decided()) << "a new count starts settled";
    }
  }
  EXPECT_GT(searched, 20);
}

TEST(SolverBudget, NearIdenticalWordsAreCutOffWithinTheBudget) {
  HostileFolder folder(HostileKind::NearIdentical);
  ASSERT_TRUE(folder.ok());
  LanguageWordLists lists(folder.path(), "En");
  int undecided = 0;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    const Drawn drawn = first_draw(lists, seed);
    Solver solver;
    const int count = solver.count_solutions(drawn.grid, drawn.words, 2);
    EXPECT_EQ(solver.decided(), solver.steps() <= Solver::kDefaultStepBudget);
    if (!solver.decided()) {
      ++undecided;
      EXPECT_LT(count, 2);
    }
  }
  EXPECT_GT(undecided, 0) << "these lists are meant to outgrow the budget";
}

TEST(DrawSearchBudget, AnUnsettledCountIsNeverKeptAsUnique) {
  // With a budget of one step no count is settled, so no draw is good: the search runs to
  // its draw bound and keeps the first consistent draw, as if each had two solutions.
  LanguageWordLists lists(GRIDLARK_DATA, "En");
  DrawBounds bounds;
  bounds.max_draws = 6;
  bounds.max_time = GameFixture::kReplayable;
  bounds.solver_step_budget = 1;
  Random random(3);
  const DrawResult result = search_draw(random, lists, bounds);
  ASSERT_TRUE(result.seed.has_value());
  EXPECT_EQ(result.stats.draws, 6);
  EXPECT_FALSE(result.stats.decided);
  EXPECT_FALSE(result.stats.good());

  Random replay(3);
  DrawBounds one;
  one.filter = false;
  for (int n = 0; n < 6; ++n) {
    const DrawResult draw = search_draw(replay, lists, one);
    if (!is_consistent(draw.grid, draw.words)) continue;
    EXPECT_EQ(result.seed->word, draw.seed->word);
    EXPECT_EQ(result.seed->x, draw.seed->x);
    EXPECT_EQ(result.seed->y, draw.seed->y);
    return;
  }
  EXPECT_FALSE(result.stats.consistent) << "no draw was consistent";
}

class HostileDrawSearch : public ::testing::TestWithParam<HostileKind> {};

// Every search ends (the step bound ends those that find no good draw) and gives the same
// draw for the same seed; a kept draw is good only when its count was settled as one.
TEST_P(HostileDrawSearch, EndsAndReplays) {
  HostileFolder folder(GetParam());
  ASSERT_TRUE(folder.ok());
  for (const char* language : {"En", "Fr"}) {
    LanguageWordLists lists(folder.path(), language);
    DrawBounds bounds;
    bounds.max_time = GameFixture::kReplayable;
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      Random a(seed);
      Random b(seed);
      const DrawResult first = search_draw(a, lists, bounds);
      const DrawResult second = search_draw(b, lists, bounds);
      ASSERT_TRUE(first.seed.has_value());
      ASSERT_TRUE(second.seed.has_value());
      EXPECT_EQ(first.seed->word, second.seed->word);
      EXPECT_EQ(first.grid, second.grid);
      EXPECT_EQ(first.stats.draws, second.stats.draws);
      if (!first.stats.decided) {
        EXPECT_FALSE(first.stats.good());
      }
      if (first.stats.good()) {
        EXPECT_EQ(count_solutions(first.grid, first.words, 2), 1);
      }
    }
  }
}

// The game builds whole puzzles on every hostile kind, in both languages.
TEST_P(HostileDrawSearch, TheGameFinishesEveryPuzzleWhole) {
  HostileFolder folder(GetParam());
  ASSERT_TRUE(folder.ok());
  for (const char* language : {"En", "Fr"}) {
    GameFixture fx(7, folder.path());
    fx.game->settings().set_language_code(language);
    for (int n = 0; n < 3; ++n) {
      fx.generate_to_end();
      EXPECT_TRUE(fx.messages.shown.empty());
      EXPECT_FALSE(fx.game->view().turn_timer_running);
      EXPECT_TRUE(board_is_full(fx.game->solution()));
      EXPECT_TRUE(words_stand_framed(fx.game->solution(), fx.game->builder().used_words()));
      EXPECT_FALSE(fx.game->builder().used_words().empty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, HostileDrawSearch, ::testing::ValuesIn(hostile_kinds()),
                         [](const auto& kind) {
                           std::string name(hostile_kind_name(kind.param));
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace gridlark

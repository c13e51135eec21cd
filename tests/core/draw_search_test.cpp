/*
 * Tests the draw search. A seeded Random draws a seed word of length 9 to 14 with its place and
 * word choice, the Generator grows a grid from it, and the search keeps the first draw whose
 * puzzle is consistent with exactly one solution. replay_draw redoes each draw in the game's order
 * from a twin Random, so a test can tell which draw the search kept and that it used exactly its
 * draws' random numbers. Other tests cover the filter turned off, missing or empty seed lists, the
 * draw and time bounds, the single combined solver check, and the per-length cache of word lists.
 */
#include "core/puzzle/draw_search.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "core/files/word_lists.h"
#include "core/puzzle/solver.h"

namespace gridlark {
namespace {

// Long enough never to be the bound that stops a search in these tests.
constexpr std::chrono::milliseconds kNoTimeBound = std::chrono::hours(1);

// A word source over a map from length to list. A length with no entry gives nullptr, which the
// search reports as the missing length.
class MapLists : public WordSource {
 public:
  const WordList* word_list(int length) override {
    const auto found = lists.find(length);
    return found == lists.end() ? nullptr : &found->second;
  }
  std::map<int, WordList> lists;
};

// Lists where every puzzle has two solutions: the seeds are A...A and A...AB, the crossing
// words two letters long, and BA and CA (or AB and AC) hanging from the same seed swap.
MapLists swapping_lists() {
  MapLists host;
  for (int length = kShortestSeedWord; length <= kLongestSeedWord; ++length) {
    const auto n = static_cast<std::size_t>(length);
    // There are two seed words per length, so the drawn index 1 or 2 picks either one. For
    // example, length 9 gives AAAAAAAAA or AAAAAAAAB.
    host.lists[length] = {std::string(n, 'A'), std::string(n - 1, 'A') + "B"};
  }
  host.lists[2] = {"BA", "CA", "AB", "AC", "DA", "AD"};
  host.lists[3] = {"BAB", "CAC"};
  return host;
}

// One draw made as the game makes it, generated to the end and judged.
struct Replayed {
  SeedPlacement seed;
  DrawStats stats;
  Grid grid;
  std::vector<std::string> words;
};

// Uses the random numbers in the order the search does: the length, a 1-based index into that list
// (hence the minus one), then x, then y, then whatever place_seed takes. Any change to this order
// breaks every replay comparison.
Replayed replay_draw(Random& random, WordSource& lists, WordChoice choice = WordChoice::Classic) {
  Replayed draw;
  const int length = random.uniform(9, 14);
  const WordList* list = lists.word_list(length);
  if (list == nullptr || list->empty()) {
    ADD_FAILURE() << "no list of length " << length;
    return draw;
  }
  draw.seed.word = (*list)[static_cast<std::size_t>(random.uniform(1, static_cast<int>(list->size())) - 1)];
  // x runs from 2 to 19 minus the length, so the seed's last letter lands at column 18 at most.
  // For example, a 14-letter word starts at column 2 to 5 and ends at column 15 to 18.
  draw.seed.x = random.uniform(2, 19 - length);
  draw.seed.y = random.uniform(2, 19);
  draw.seed.choice = choice;
  Generator generator(draw.grid, lists);
  generator.place_seed(draw.seed, &random);
  generator.run_to_end(1000);
  draw.words = generator.used_words();
  draw.stats.consistent = is_consistent(draw.grid, draw.words);
  // A limit of 2 is enough to tell one solution from several.
  draw.stats.solutions = count_solutions(draw.grid, draw.words, 2);
  return draw;
}

// One Random feeds all count draws in turn, as the search's draws share one stream. So draws[n] is
// the search's draw number n+1.
std::vector<Replayed> replay_draws(std::uint32_t seed, WordSource& lists, int count) {
  Random random(seed);
  std::vector<Replayed> draws;
  for (int n = 0; n < count; ++n) draws.push_back(replay_draw(random, lists));
  return draws;
}

// The search's one check of a draw (one layout for both questions) agrees with the two
// checks made apart, on draws of the real lists with either word choice, the inconsistent
// ones included; the step budget is the same, so decided() agrees too.
TEST(DrawSearchCheck, OneLayoutAnswersAsTheTwoChecksApart) {
  int inconsistent = 0;
  int unique = 0;
  Solver solver;
  for (const char* language : {"En", "Fr"}) {
    LanguageWordLists lists(GRIDLARK_DATA, language);
    for (const WordChoice choice : {WordChoice::Classic, WordChoice::Varied}) {
      Random random(7);
      for (int n = 0; n < 150; ++n) {
        const Replayed draw = replay_draw(random, lists, choice);
        // The combined check is given the same limit of 2 as the separate count, so its solution
        // count can be compared directly.
        const Solver::Checked checked = solver.check(draw.grid, draw.words, 2);
        ASSERT_EQ(checked.consistent, draw.stats.consistent) << language << " draw " << n;
        ASSERT_EQ(checked.solutions, draw.stats.solutions) << language << " draw " << n;
        inconsistent += draw.stats.consistent ? 0 : 1;
        unique += draw.stats.consistent && draw.stats.solutions == 1 ? 1 : 0;
      }
    }
  }
  // These counts make sure inconsistent draws and uniquely solvable draws both turned up, so the
  // agreement above is not trivial.
  EXPECT_GT(inconsistent, 30);
  EXPECT_GT(unique, 30);
}

// Compares the word, position and word choice, the fields that decide which draw was kept.
void expect_same_seed(const std::optional<SeedPlacement>& kept, const SeedPlacement& expected) {
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->word, expected.word);
  EXPECT_EQ(kept->x, expected.x);
  EXPECT_EQ(kept->y, expected.y);
  EXPECT_EQ(kept->choice, expected.choice);
}

// max_time is set to an hour so that only max_draws can stop the search. When filter is false, the
// first draw is kept whatever its stats.
DrawBounds draw_bound(int max_draws, bool filter = true) {
  DrawBounds bounds;
  bounds.filter = filter;
  bounds.max_draws = max_draws;
  bounds.max_time = kNoTimeBound;
  return bounds;
}

// --- Over the real word lists -----------------------------------------------------------

class GoodDraw : public ::testing::TestWithParam<std::tuple<const char*, std::uint32_t, WordChoice>> {};

TEST_P(GoodDraw, KeepsTheFirstDrawWhosePuzzleIsConsistentWithOneSolution) {
  const auto [language, seed, choice] = GetParam();
  LanguageWordLists lists(GRIDLARK_DATA, language);
  Random random(seed);
  DrawBounds bounds = draw_bound(500);
  bounds.word_choice = choice;
  const DrawResult result = search_draw(random, lists, bounds);

  ASSERT_TRUE(result.seed.has_value());
  EXPECT_EQ(result.missing_length, 0);
  EXPECT_TRUE(result.stats.good());
  EXPECT_TRUE(is_consistent(result.grid, result.words));
  EXPECT_EQ(count_solutions(result.grid, result.words, 2), 1);
  // stats.words must equal the size of the kept word list, and filled_cells must equal the
  // lettered cells counted here.
  EXPECT_EQ(result.stats.words, static_cast<int>(result.words.size()));
  int lettered = 0;
  for_each_cell([&](int x, int y) { lettered += is_lettered(result.grid.at(x, y)) ? 1 : 0; });
  EXPECT_EQ(result.stats.filled_cells, lettered);

  // The draws come in the game's order, and the search stops at the first good one.
  Random replay(seed);
  // Draws are numbered from 1, and stats.draws includes the kept draw. So each of the first
  // draws-1 replays must fail good().
  for (int n = 1; n < result.stats.draws; ++n)
    EXPECT_FALSE(replay_draw(replay, lists, choice).stats.good()) << "draw " << n << " was good already";
  const Replayed kept = replay_draw(replay, lists, choice);
  expect_same_seed(result.seed, kept.seed);
  EXPECT_EQ(result.grid, kept.grid) << "the generation from the kept seed ends on the same grid";
  EXPECT_EQ(result.words, kept.words);
  // One further number from both Randoms matches only if the search used exactly as many numbers
  // as the replays did.
  EXPECT_EQ(random.uniform(0, 1 << 30), replay.uniform(0, 1 << 30)) << "the search took exactly its draws";
}

// Sixteen runs: two languages, four seeds and two word choices.
INSTANTIATE_TEST_SUITE_P(BothLanguages, GoodDraw,
                         ::testing::Combine(::testing::Values("En", "Fr"), ::testing::Values(1u, 2u, 3u, 77u),
                                            ::testing::Values(WordChoice::Classic, WordChoice::Varied)));

// Two Randoms with the same seed must give the same kept seed, draw count and grid, and must end
// at the same place in the random stream.
TEST(DrawSearch, SameSeedSameDraw) {
  for (const char* language : {"En", "Fr"}) {
    LanguageWordLists lists(GRIDLARK_DATA, language);
    Random a(4242);
    Random b(4242);
    const DrawResult first = search_draw(a, lists, draw_bound(500));
    const DrawResult second = search_draw(b, lists, draw_bound(500));
    ASSERT_TRUE(first.seed.has_value());
    expect_same_seed(second.seed, *first.seed);
    EXPECT_EQ(first.stats.draws, second.stats.draws);
    EXPECT_EQ(first.grid, second.grid);
    EXPECT_EQ(a.uniform(0, 1 << 30), b.uniform(0, 1 << 30));
  }
}

TEST(DrawSearch, FilterOffKeepsTheFirstDrawEvenWhenItIsNotGood) {
  for (const char* language : {"En", "Fr"}) {
    LanguageWordLists lists(GRIDLARK_DATA, language);
    std::uint32_t seed = 1;
    while (seed < 200 && replay_draws(seed, lists, 1).front().stats.good()) ++seed;
    ASSERT_LT(seed, 200u) << "some first draw is not good";

    const Replayed first = replay_draws(seed, lists, 1).front();
    Random random(seed);
    const DrawResult result = search_draw(random, lists, draw_bound(500, false));
    expect_same_seed(result.seed, first.seed);
    EXPECT_EQ(result.stats.draws, 1);
    EXPECT_EQ(result.stats.consistent, first.stats.consistent);
    EXPECT_EQ(result.stats.solutions, first.stats.solutions);
    EXPECT_EQ(result.grid, first.grid);
  }
}

// --- Missing lists ----------------------------------------------------------------------

TEST(DrawSearch, AMissingOrEmptySeedListStopsTheSearchAndIsReported) {
  // Tries both cases: no entry at all, and an empty list for every seed length.
  for (const bool empty : {false, true}) {
    MapLists lists;
    if (empty)
      for (int length = kShortestSeedWord; length <= kLongestSeedWord; ++length) lists.lists[length] = {};
    Random random(9);
    const DrawResult result = search_draw(random, lists);
    EXPECT_FALSE(result.seed.has_value()) << "empty lists: " << empty;
    // The search stops at its first draw, so the missing length is the first number Random(9)
    // draws.
    EXPECT_EQ(result.missing_length, Random(9).uniform(9, 14));
    EXPECT_EQ(result.stats.draws, 1);
  }

  // A missing length drawn after draws that were not good drops them too.
  MapLists lists = swapping_lists();
  // Only length 14 is removed, and the seed is chosen so its first draw is not 14. The search
  // therefore makes some swapping-list draws, none of them good, before it meets the missing
  // length.
  lists.lists.erase(14);
  std::uint32_t seed = 1;
  while (Random(seed).uniform(9, 14) == 14) ++seed;
  Random random(seed);
  const DrawResult result = search_draw(random, lists, draw_bound(500));
  EXPECT_FALSE(result.seed.has_value());
  EXPECT_EQ(result.missing_length, 14);
  EXPECT_GT(result.stats.draws, 1);
}

// --- When no draw is good ---------------------------------------------------------------

TEST(DrawSearch, AfterTheDrawBoundTheBestDrawSeenIsKept) {
  // Every draw alike (consistent, two solutions): the earliest is kept.
  {
    // Every swapping draw is consistent with two solutions, so none is good, and among equals the
    // earliest is kept.
    MapLists lists = swapping_lists();
    const auto draws = replay_draws(5, lists, 25);
    for (const auto& draw : draws) {
      ASSERT_TRUE(draw.stats.consistent);
      ASSERT_EQ(draw.stats.solutions, 2);
    }
    Random random(5);
    const DrawResult result = search_draw(random, lists, draw_bound(25));
    EXPECT_EQ(result.stats.draws, 25);
    expect_same_seed(result.seed, draws.front().seed);
    EXPECT_TRUE(result.stats.consistent);
    EXPECT_EQ(result.stats.solutions, 2);
    EXPECT_EQ(result.grid, draws.front().grid);
  }

  // The real lists, from a seed whose first draw is inconsistent and whose first eight
  // hold no good draw: the first consistent one of the eight is kept.
  constexpr int kDraws = 8;
  LanguageWordLists lists(GRIDLARK_DATA, "En");
  // Scans seeds for one whose first draw is inconsistent and whose first eight draws include no
  // good one but at least one consistent one. The search bounded at eight draws must prefer that
  // consistent draw to the earlier inconsistent one.
  for (std::uint32_t seed = 1; seed < 3000; ++seed) {
    if (replay_draws(seed, lists, 1).front().stats.consistent) continue;
    const auto draws = replay_draws(seed, lists, kDraws);
    bool any_good = false;
    const Replayed* first_consistent = nullptr;
    for (const auto& draw : draws) {
      any_good = any_good || draw.stats.good();
      if (first_consistent == nullptr && draw.stats.consistent) first_consistent = &draw;
    }
    if (any_good || first_consistent == nullptr) continue;

    Random random(seed);
    const DrawResult result = search_draw(random, lists, draw_bound(kDraws));
    EXPECT_EQ(result.stats.draws, kDraws) << "seed " << seed;
    expect_same_seed(result.seed, first_consistent->seed);
    EXPECT_TRUE(result.stats.consistent);
    EXPECT_EQ(result.stats.solutions, 2);
    EXPECT_EQ(result.grid, first_consistent->grid);
    return;
  }
  FAIL() << "no seed below 3000 starts with an inconsistent draw and has no good one in "
         << kDraws;
}

// A zero time bound has already passed after the first draw, yet that draw is still made and kept,
// so the search always makes at least one draw.
TEST(DrawSearch, AnElapsedTimeBoundStopsAfterOneDraw) {
  MapLists lists = swapping_lists();
  DrawBounds bounds;
  bounds.max_time = std::chrono::milliseconds(0);
  Random random(5);
  const DrawResult result = search_draw(random, lists, bounds);
  EXPECT_EQ(result.stats.draws, 1);
  expect_same_seed(result.seed, replay_draws(5, lists, 1).front().seed);
}

// CountingLists counts calls per length. Across three rounds the cache asks the source once for
// each length, including length 6 whose answer is nullptr, and returns the source's own list
// pointer.
TEST(CachedWordSource, AsksItsSourceOncePerLength) {
  class CountingLists : public MapLists {
   public:
    const WordList* word_list(int length) override {
      ++asked[length];
      return MapLists::word_list(length);
    }
    std::map<int, int> asked;
  };
  CountingLists source;
  source.lists[5] = {"ABCDE"};
  CachedWordSource cache(source);
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(cache.word_list(5), &source.lists[5]);
    EXPECT_EQ(cache.word_list(6), nullptr);
  }
  EXPECT_EQ(source.asked, (std::map<int, int>{{5, 1}, {6, 1}}));
}

}  // namespace
}  // namespace gridlark

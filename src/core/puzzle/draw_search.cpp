#include "core/puzzle/draw_search.h"

#include <cstdlib>

#include "core/puzzle/reasoning_solver.h"
#include "core/puzzle/solver.h"

namespace gridlark {
namespace {

// The solutions a draw is ranked by: a count the solver could not settle is "two or more".
int ranked_solutions(const DrawStats& stats) { return stats.decided ? stats.solutions : 2; }

// How far a graded puzzle's level is from the one asked for; ungraded ones come last.
int level_distance(const DrawStats& stats, Difficulty wanted) {
  if (stats.level == Difficulty::Any) return 4;
  return std::abs(static_cast<int>(stats.level) - static_cast<int>(wanted));
}

// True when a is a better puzzle than b, b being the earlier draw.
bool better(const DrawStats& a, const DrawStats& b, Difficulty wanted) {
  if (a.consistent != b.consistent) return a.consistent;
  if (ranked_solutions(a) != ranked_solutions(b) || wanted == Difficulty::Any) {
    return ranked_solutions(a) < ranked_solutions(b);
  }
  return level_distance(a, wanted) < level_distance(b, wanted);
}

bool wanted(const DrawStats& stats, Difficulty level) {
  return stats.good() && (level == Difficulty::Any || stats.level == level);
}

int lettered_cells(const Grid& grid) {
  int count = 0;
  for_each_cell([&](int x, int y) { count += is_lettered(grid.at(x, y)) ? 1 : 0; });
  return count;
}

}  // namespace

const WordList* CachedWordSource::word_list(int length) {
  if (length < 0 || length > kGridSize) return m_source.word_list(length);
  const auto k = static_cast<std::size_t>(length);
  if (!m_asked[k]) {
    m_lists[k] = m_source.word_list(length);
    m_indexes[k] = m_source.word_index(length);
    m_asked[k] = true;
  }
  return m_lists[k];
}

const WordIndex* CachedWordSource::word_index(int length) {
  if (length < 0 || length > kGridSize) return m_source.word_index(length);
  const auto k = static_cast<std::size_t>(length);
  return m_asked[k] ? m_indexes[k] : nullptr;
}

std::optional<SeedPlacement> draw_seed(Random& random, WordSource& lists, WordChoice choice, int& missing_length) {
  const int length = random.uniform(kShortestSeedWord, kLongestSeedWord);
  const WordList* list = lists.word_list(length);
  if (list == nullptr || list->empty()) {
    missing_length = length;
    return std::nullopt;
  }
  SeedPlacement seed;
  seed.word = (*list)[static_cast<std::size_t>(random.uniform(1, static_cast<int>(list->size())) - 1)];
  const int seed_length = static_cast<int>(seed.word.size());
  seed.x = random.uniform(2, 19 - seed_length);
  seed.y = random.uniform(2, 19);
  seed.choice = choice;
  return seed;
}

DrawResult search_draw(Random& random, WordSource& lists, const DrawBounds& bounds) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  CachedWordSource cache(lists);
  Solver solver;
  solver.set_step_budget(bounds.solver_step_budget);
  ReasoningSolver reasoner;
  Grid scratch;
  Generator generator(scratch, cache);
  DrawResult result;
  std::optional<Random> choices;  // the source as the current draw's generation began
  int draws = 0;
  long solver_steps = 0;

  for (;;) {
    int missing_length = 0;
    std::optional<SeedPlacement> drawn = draw_seed(random, cache, bounds.word_choice, missing_length);
    if (!drawn) {
      DrawResult missing;
      missing.missing_length = missing_length;
      missing.stats.draws = draws + 1;
      return missing;
    }
    SeedPlacement& seed = *drawn;
    ++draws;

    if (seed.choice == WordChoice::Varied) choices = random;
    generator.place_seed(seed, &random);
    generator.run_to_end(bounds.turn_limit);
    DrawStats stats;
    if (bounds.filter || bounds.measure) {
      // An inconsistent draw is never kept over a consistent one, whatever its count: its
      // count is made only while no consistent draw has been seen (or when it is kept
      // anyway, the filter off).
      const bool count_inconsistent = !(bounds.filter && result.seed && result.stats.consistent);
      const Solver::Checked checked = solver.check(scratch, generator.used_words(), 2, count_inconsistent);
      stats.consistent = checked.consistent;
      stats.solutions = checked.solutions;
      stats.decided = solver.decided();
      stats.solver_steps = solver.steps();
      solver_steps += solver.steps();
    }
    if (bounds.level != Difficulty::Any && stats.good()) {
      const Reasoning reasoning = reasoner.solve(scratch, generator.used_words());
      stats.level = reasoning.level();
      stats.score = reasoning.score();
    }
    stats.words = static_cast<int>(generator.used_words().size());
    stats.filled_cells = lettered_cells(scratch);

    if (!result.seed || better(stats, result.stats, bounds.level)) {
      result.seed = std::move(seed);
      if (choices) result.choices = *choices;
      result.stats = stats;
      result.grid = scratch;
      result.words = generator.used_words();
    }
    if (!bounds.filter || wanted(result.stats, bounds.level) || draws >= bounds.max_draws ||
        solver_steps >= bounds.max_solver_steps || Clock::now() - start >= bounds.max_time) {
      break;
    }
  }
  result.stats.draws = draws;
  return result;
}

}  // namespace gridlark

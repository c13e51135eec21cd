/*
 * Picks a puzzle number whose puzzle grades at a wanted level by drawing numbers and grading each
 * drawn puzzle with the reasoning solver. The level-Any path returns after one draw, without
 * building anything. Otherwise each number's puzzle is built, graded, and kept when it lies nearer
 * the level than the best so far. The loop stops on an exact match, a missing word list, or either
 * bound.
 */
#include "core/puzzle/level_number_search.h"

#include <cstdlib>

#include "core/puzzle/draw_search.h"
#include "core/puzzle/numbered_draw.h"
#include "core/puzzle/reasoning_solver.h"

namespace gridlark {
namespace {

// An ungraded level counts as distance 4, so any graded level fewer than 4 steps away beats it.
int distance(Difficulty level, Difficulty wanted) {
  if (level == Difficulty::Any) return 4;
  return std::abs(static_cast<int>(level) - static_cast<int>(wanted));
}

}  // namespace

LevelNumber search_level_number(Random& random, std::string_view language_code, WordSource& lists,
                                Difficulty level, const LevelNumberBounds& bounds, WordChoice choice) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto draw_number = [&] {
    return PuzzleNumber(static_cast<std::uint32_t>(random.uniform(static_cast<int>(PuzzleNumber::kSmallest),
                                                                  static_cast<int>(PuzzleNumber::kLargestDrawn))),
                        language_code);
  };
  // The first number is always drawn, so the random source advances by one draw even when level is
  // Any.
  LevelNumber best{draw_number(), Difficulty::Any, 1, std::nullopt};
  if (level == Difficulty::Any) return best;

  ReasoningSolver reasoner;
  PuzzleNumber number = best.number;
  for (int tried = 1;; ++tried) {
    DrawResult draw = search_numbered_draw(number, lists, {}, choice);
    // An empty seed means a word list is missing; the number is returned ungraded with its draw,
    // so the caller can report it.
    if (!draw.seed) return LevelNumber{number, Difficulty::Any, tried, std::move(draw)};
    // Only a good draw is graded; any other draw stays Any.
    const Difficulty graded = draw.stats.good() ? reasoner.solve(draw.grid, draw.words).level() : Difficulty::Any;
    // The strict comparison keeps the earlier number on a tie; the first try always replaces the
    // placeholder.
    if (tried == 1 || distance(graded, level) < distance(best.level, level))
      best = LevelNumber{number, graded, tried, std::move(draw)};
    // Set on every try, so the count reports all numbers drawn, not only the try that set best.
    best.numbers_tried = tried;
    if (graded == level || tried >= bounds.max_numbers || Clock::now() - start >= bounds.max_time) return best;
    number = draw_number();
  }
}

}  // namespace gridlark

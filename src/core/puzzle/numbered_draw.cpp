#include "core/puzzle/numbered_draw.h"

#include "core/puzzle/generator.h"

namespace gridlark {

DrawBounds numbered_bounds(DrawBounds bounds, WordChoice choice) {
  bounds.word_choice = choice;
  // A century: no bound in practice, and still a duration the steady clock can compare.
  bounds.max_time = std::chrono::hours(24 * 365 * 100);
  return bounds;
}

DrawResult search_numbered_draw(const PuzzleNumber& number, WordSource& lists, DrawBounds bounds,
                                WordChoice choice) {
  Random random(number.value());
  return search_draw(random, lists, numbered_bounds(bounds, choice));
}

bool classic_search_may_build(const PuzzleNumber& number, WordSource& lists, const DrawBounds& bounds,
                              const Grid& grid) {
  // The classic generations take no number from the search's source: its seeds follow one
  // another as draw_seed draws them.
  Random random(number.value());
  CachedWordSource cache(lists);
  Grid scratch;
  Generator generator(scratch, cache);
  const int draws = bounds.filter ? bounds.max_draws : 1;
  for (int draw = 0; draw < draws; ++draw) {
    int missing_length = 0;
    const std::optional<SeedPlacement> seed = draw_seed(random, cache, WordChoice::Classic, missing_length);
    if (!seed) return false;
    bool stands = true;
    for (std::size_t k = 0; k < seed->word.size() && stands; ++k)
      stands = grid.at(seed->x + static_cast<int>(k), seed->y) == seed->word[k];
    if (!stands) continue;
    generator.place_seed(*seed);
    generator.run_to_end(bounds.turn_limit);
    if (scratch == grid) return true;
  }
  return false;
}

}  // namespace gridlark

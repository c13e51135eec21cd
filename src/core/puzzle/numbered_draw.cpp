#include "core/puzzle/numbered_draw.h"

namespace gridlark {

DrawResult search_numbered_draw(const PuzzleNumber& number, WordSource& lists, DrawBounds bounds,
                                WordChoice choice) {
  Random random(number.value());
  bounds.word_choice = choice;
  // A century: no bound in practice, and still a duration the steady clock can compare.
  bounds.max_time = std::chrono::hours(24 * 365 * 100);
  return search_draw(random, lists, bounds);
}

}  // namespace gridlark

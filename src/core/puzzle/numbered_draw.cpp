#include "core/puzzle/numbered_draw.h"

namespace gridlark {

DrawResult search_numbered_draw(const PuzzleNumber& number, GenerationHost& lists, int turn_limit) {
  Hasard hasard(number.value());
  DrawBounds bounds;
  bounds.filter = true;
  bounds.turn_limit = turn_limit;
  // A century: no bound in practice, and still a duration the steady clock can compare.
  bounds.max_time = std::chrono::hours(24 * 365 * 100);
  return search_draw(hasard, lists, bounds);
}

}  // namespace gridlark

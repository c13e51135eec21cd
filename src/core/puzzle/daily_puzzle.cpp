/*
 * Turns a date and a language into a random seed and a level, then runs the game's ordinary level
 * search over the given word lists. The search is bounded by how many numbers it tries rather than
 * by time. The number found and any puzzle built on the way are returned together with the date
 * and level.
 */
#include "core/puzzle/daily_puzzle.h"

#include <chrono>
#include <cstdint>

#include "core/language.h"
#include "core/puzzle/level_number_search.h"
#include "core/puzzle/random.h"

namespace gridlark {
namespace {

// Neighbouring days and the two languages get unrelated seeds (SplitMix64's finaliser).
std::uint32_t daily_seed(const CalendarDate& date, bool french) {
  // Each day takes two neighbouring inputs, even for English and odd for French, so no two pairs
  // of day and language share one. A negative day number wraps as unsigned but stays distinct.
  std::uint64_t z = static_cast<std::uint64_t>(day_number(date)) * 2 + (french ? 1 : 0) + 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  // Folds the high half into the low 32 bits, so both halves affect the seed.
  return static_cast<std::uint32_t>(z ^ (z >> 32));
}

}  // namespace

Difficulty daily_level(const CalendarDate& date) {
  switch (weekday(date)) {
    case Weekday::Monday:
    case Weekday::Tuesday:
      return Difficulty::Easy;
    case Weekday::Wednesday:
    case Weekday::Thursday:
    case Weekday::Friday:
      return Difficulty::Medium;
    case Weekday::Saturday:
    case Weekday::Sunday:
      // Saturday and Sunday leave the switch and reach the Hard return below.
      break;
  }
  return Difficulty::Hard;
}

DailyPuzzle find_daily_puzzle(const CalendarDate& date, std::string_view language_code, WordSource& lists) {
  Random random(daily_seed(date, is_french(language_code)));
  const Difficulty level = daily_level(date);
  // Only the count of numbers and the time are set; every other bound keeps its default.
  LevelNumberBounds bounds;
  bounds.max_numbers = kDailyNumbersTried;
  bounds.max_time = std::chrono::hours(24);  // the count of numbers decides, on every machine
  LevelNumber found = search_level_number(random, language_code, lists, level, bounds);
  return DailyPuzzle{date, found.number, level, std::move(found.draw)};
}

}  // namespace gridlark

#pragma once
// The puzzle of the day: a date and a language name one puzzle number, the same on every
// machine with the same word lists. The number is drawn as the game draws any number for a
// level (search_level_number), from a random source seeded with the date and the language,
// and bounded by the count of numbers only, never by the clock.

#include <optional>
#include <string_view>

#include "core/puzzle/calendar_date.h"
#include "core/puzzle/difficulty.h"
#include "core/puzzle/draw_search.h"
#include "core/puzzle/puzzle_number.h"
#include "core/puzzle/word_list.h"

namespace gridlark {

// The level of the day's puzzle, climbing through the week: Easy on Monday and Tuesday,
// Medium from Wednesday to Friday, Hard on Saturday and Sunday.
Difficulty daily_level(const CalendarDate& date);

// How many numbers the day's search draws at most before it keeps the one nearest the level.
inline constexpr int kDailyNumbersTried = 200;

struct DailyPuzzle {
  CalendarDate date;
  PuzzleNumber number;
  Difficulty level = Difficulty::Any;  // the day's level (daily_level)
  // The puzzle of that number as the search built it (the varied word choice); empty when
  // it was not built.
  std::optional<DrawResult> draw;
};

// The puzzle of `date` (a real date) in the language of the code, graded over `lists`, the
// lists of that language. The first of up to kDailyNumbersTried numbers whose puzzle is of
// the day's level is kept, or else the one nearest it; when a list is missing the first
// number is kept at once, and building it tells which list is missing.
DailyPuzzle find_daily_puzzle(const CalendarDate& date, std::string_view language_code, WordSource& lists);

}  // namespace gridlark

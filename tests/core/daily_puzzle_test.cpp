#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/word_lists.h"
#include "core/puzzle/calendar_date.h"
#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/draw_search.h"
#include "core/puzzle/numbered_draw.h"
#include "core/puzzle/reasoning_solver.h"

namespace gridlark {
namespace {

TEST(CalendarDate, OnlyARealDayWrittenYyyyMmDdIsRead) {
  for (const char* real : {"2024-02-29", "2000-02-29", "2025-12-31", "0001-01-01", "9999-12-31", "2025-03-14"}) {
    const auto date = parse_iso_date(real);
    ASSERT_TRUE(date.has_value()) << real;
    EXPECT_EQ(iso_date(*date), real);
  }
  for (const char* wrong : {"2025-02-29", "1900-02-29", "2025-02-30", "2025-04-31", "2025-13-01", "2025-00-10",
                            "2025-01-00", "0000-06-15", "2025-1-01", "25-01-01", " 2025-01-01", "2025-01-01 ",
                            "2025/01/01", "2025-01-0a", "+025-01-01", "-2025-01-0", "20250101", ""}) {
    EXPECT_FALSE(parse_iso_date(wrong).has_value()) << '"' << wrong << '"';
  }
}

TEST(CalendarDate, DayNumbersCountEveryDayOnceAcrossMonthsYearsAndLeapDays) {
  EXPECT_EQ(day_number({1970, 1, 1}), 0);
  EXPECT_EQ(day_number({2000, 3, 1}), 11017);
  EXPECT_EQ(day_number({1969, 12, 31}), -1);
  // Walking day by day from late 1899 to early 2001 meets every date in order: 2000 is a
  // leap year, 1900 is not.
  CalendarDate date{1899, 12, 25};
  std::int64_t number = day_number(date);
  int leap_days = 0;
  while (date < CalendarDate{2001, 1, 5}) {
    const auto next = date_of_day_number(++number);
    ASSERT_TRUE(next.has_value());
    ASSERT_TRUE(is_real_date(*next));
    ASSERT_GT(*next, date);
    ASSERT_EQ(day_number(*next), number);
    if (next->month == 2 && next->day == 29) ++leap_days;
    date = *next;
  }
  EXPECT_EQ(leap_days, 25) << "1904 to 2000, without 1900";
  EXPECT_FALSE(date_of_day_number(day_number({9999, 12, 31}) + 1).has_value());
  EXPECT_FALSE(date_of_day_number(day_number({1, 1, 1}) - 1).has_value());
}

TEST(DailyPuzzle, TheLevelClimbsThroughTheWeek) {
  EXPECT_EQ(weekday({2025, 3, 10}), Weekday::Monday);
  EXPECT_EQ(weekday({2000, 1, 1}), Weekday::Saturday);
  EXPECT_EQ(weekday({1969, 12, 31}), Weekday::Wednesday);
  const std::vector<Difficulty> week = {Difficulty::Easy,   Difficulty::Easy, Difficulty::Medium, Difficulty::Medium,
                                        Difficulty::Medium, Difficulty::Hard, Difficulty::Hard};
  // A week across a year's end (Monday 2024-12-30 to Sunday 2025-01-05) and one in spring.
  for (const CalendarDate monday : {CalendarDate{2024, 12, 30}, CalendarDate{2025, 3, 10}}) {
    for (int i = 0; i < 7; ++i) {
      const CalendarDate day = *date_of_day_number(day_number(monday) + i);
      EXPECT_EQ(daily_level(day), week[static_cast<std::size_t>(i)]) << iso_date(day);
    }
  }
}

// The puzzle of each day of a week, in both languages, built as the game builds a number,
// is graded at the day's level; the same day gives the same number, two days two numbers.
TEST(DailyPuzzle, EachDayOfAWeekNamesOnePuzzleOfItsLevel) {
  ReasoningSolver reasoner;
  for (const char* language : {"En", "Fr"}) {
    LanguageWordLists store(GRIDLARK_DATA, language);
    CachedWordSource lists(store);
    std::vector<std::uint32_t> numbers;
    for (int i = 0; i < 7; ++i) {
      const CalendarDate day = *date_of_day_number(day_number({2025, 3, 10}) + i);
      const DailyPuzzle daily = find_daily_puzzle(day, language, lists);
      EXPECT_EQ(daily.date, day);
      EXPECT_EQ(daily.level, daily_level(day));
      EXPECT_EQ(daily.number.language_code(), language);
      EXPECT_GE(daily.number.value(), PuzzleNumber::kSmallest);
      EXPECT_LE(daily.number.value(), PuzzleNumber::kLargestDrawn);
      const DrawResult draw = search_numbered_draw(daily.number, lists);
      ASSERT_TRUE(draw.seed.has_value());
      EXPECT_EQ(reasoner.solve(draw.grid, draw.words).level(), daily.level) << language << ' ' << iso_date(day);

      LanguageWordLists fresh_store(GRIDLARK_DATA, language);
      CachedWordSource fresh(fresh_store);
      EXPECT_EQ(find_daily_puzzle(day, language, fresh).number, daily.number) << "the same day, the same puzzle";
      for (const std::uint32_t earlier : numbers) EXPECT_NE(earlier, daily.number.value()) << iso_date(day);
      numbers.push_back(daily.number.value());
    }
  }
}

// Each language draws its own numbers: without lists the day's number is the first number
// its seed draws, and the two languages must not share it day after day.
TEST(DailyPuzzle, TheTwoLanguagesDrawUnrelatedNumbersEachDay) {
  LanguageWordLists english("/nonexistent-gridlark-lists", "En");
  LanguageWordLists french("/nonexistent-gridlark-lists", "Fr");
  int same = 0;
  for (int i = 0; i < 60; ++i) {
    const CalendarDate day = *date_of_day_number(day_number({2025, 3, 10}) + i);
    same += find_daily_puzzle(day, "En", english).number.value() == find_daily_puzzle(day, "Fr", french).number.value()
                ? 1
                : 0;
  }
  EXPECT_EQ(same, 0) << "days whose number is the same in both languages";
}

// A day names the same puzzle on every machine and in every release with the same lists:
// the numbers of one week over the frozen lists the golden files use.
TEST(DailyPuzzle, TheDaysNumbersStayTheSameOverTheFrozenLists) {
  for (const auto& [language, expected] : std::vector<std::pair<const char*, std::vector<std::uint32_t>>>{
           {"En", {54998, 67499, 19182, 18918, 51969, 58737, 8871}},
           {"Fr", {67578, 57935, 28645, 84880, 62049, 51674, 78964}}}) {
    LanguageWordLists store(GRIDLARK_FIXTURES "/wordlists", language);
    CachedWordSource lists(store);
    std::vector<std::uint32_t> numbers;
    for (int i = 0; i < 7; ++i) {
      const CalendarDate day = *date_of_day_number(day_number({2025, 3, 10}) + i);
      numbers.push_back(find_daily_puzzle(day, language, lists).number.value());
    }
    EXPECT_EQ(numbers, expected) << language;
  }
}

TEST(DailyPuzzle, WithoutItsListsTheDayStillNamesANumber) {
  LanguageWordLists store("/nonexistent-gridlark-lists", "En");
  const DailyPuzzle daily = find_daily_puzzle({2025, 3, 15}, "En", store);
  EXPECT_TRUE(daily.number.numbered());
  EXPECT_FALSE(search_numbered_draw(daily.number, store).seed.has_value()) << "building it tells the missing list";
}

}  // namespace
}  // namespace gridlark

/*
 * Converts between calendar dates, YYYY-MM-DD text and a count of days from 1970-01-01. Parsing
 * and the day-count inverse both end in is_real_date. As a result, neither returns a day that does
 * not exist or a year outside 1 to 9999. weekday is worked out from the day count. local_today is
 * the only function here that reads the machine's clock.
 */
#include "core/puzzle/calendar_date.h"

#include <cstdio>
#include <ctime>

namespace gridlark {
namespace {

// 2024 and 2000 are leap years; 1900 is not.
bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month must be 1 to 12. is_real_date checks this before calling, so the array is never indexed
// outside its twelve entries.
int days_in_month(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap(year) ? 29 : kDays[month - 1];
}

// Only digits are accepted; a sign or blank gives nullopt. Empty text would give 0, but every
// caller here passes a slice of fixed width.
std::optional<int> digits(std::string_view text) {
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

bool is_real_date(const CalendarDate& date) {
  return date.year >= kFirstYear && date.year <= kLastYear && date.month >= 1 && date.month <= 12 &&
         date.day >= 1 && date.day <= days_in_month(date.year, date.month);
}

std::optional<CalendarDate> parse_iso_date(std::string_view text) {
  // Checks the fixed shape before reading any digit, so "2025-3-14" or a date with a trailing
  // blank is refused at once.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = digits(text.substr(0, 4));
  const auto month = digits(text.substr(5, 2));
  const auto day = digits(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  const CalendarDate date{*year, *month, *day};
  // "2025-02-29" has only digits where they belong but names no real day, so it fails here.
  if (!is_real_date(date)) return std::nullopt;
  return date;
}

std::string iso_date(const CalendarDate& date) {
  // Years 1 to 9999 always fill exactly four digits. The buffer has room even for wider values, so
  // snprintf never cuts the text short.
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// The days-from-civil reckoning over 400-year eras (H. Hinnant's algorithm).
std::int64_t day_number(const CalendarDate& date) {
  // The year is counted from March, so February and its leap day fall at the end of the year.
  // January and February belong to the year before: March gives 0, January 10 and February 11.
  const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  // Floor division, so that a year before 0 falls in the era below rather than rounding toward
  // zero.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t year_of_era = y - era * 400;
  const std::int64_t month_from_march = (date.month + 9) % 12;
  // 1 March gives 0; 1 April gives (153 + 2) / 5 = 31.
  const std::int64_t day_of_year = (153 * month_from_march + 2) / 5 + date.day - 1;
  const std::int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

std::optional<CalendarDate> date_of_day_number(std::int64_t days) {
  // Outside these bounds the year leaves 1 to 9999 anyway; they keep the sums below small.
  if (days < -719162 || days > 2932896) return std::nullopt;
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t day_of_era = z - era * 146097;
  const std::int64_t year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const std::int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const std::int64_t month_from_march = (5 * day_of_year + 2) / 153;
  const int day = static_cast<int>(day_of_year - (153 * month_from_march + 2) / 5 + 1);
  // Turns the count from March back into a month: 0 to 9 become March to December, 10 and 11
  // become January and February.
  const int month = static_cast<int>(month_from_march < 10 ? month_from_march + 3 : month_from_march - 9);
  const int year = static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0));
  const CalendarDate date{year, month, day};
  if (!is_real_date(date)) return std::nullopt;
  return date;
}

Weekday weekday(const CalendarDate& date) {
  // 1970-01-01 was a Thursday.
  const std::int64_t from_monday = ((day_number(date) + 3) % 7 + 7) % 7;
  return static_cast<Weekday>(from_monday);
}

CalendarDate local_today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r is the POSIX reentrant form. If reading the clock or converting it fails, the
  // default date is returned.
  if (now == static_cast<std::time_t>(-1) || ::localtime_r(&now, &local) == nullptr) return {};
  // tm_year counts from 1900 and tm_mon from 0.
  const CalendarDate date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  return is_real_date(date) ? date : CalendarDate{};
}

}  // namespace gridlark

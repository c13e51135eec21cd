#pragma once
// A day of the proleptic Gregorian calendar, as the player's clock names it: no time of day,
// no time zone. The caller reads the local date; everything here is plain arithmetic, the
// same on every machine.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gridlark {

enum class Weekday { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

struct CalendarDate {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to the month's length

  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
  friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

// The dates this program handles: years 1 to 9999, so that every date writes as YYYY-MM-DD.
inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;

// True for a real day of a year from kFirstYear to kLastYear (2024-02-29 is one,
// 2025-02-29 and 2025-04-31 are not).
bool is_real_date(const CalendarDate& date);

// The date written as YYYY-MM-DD: exactly ten characters, four digits, a hyphen, two, a
// hyphen, two, naming a real date; nullopt for anything else (blanks included).
std::optional<CalendarDate> parse_iso_date(std::string_view text);

// YYYY-MM-DD, as parse_iso_date reads it.
std::string iso_date(const CalendarDate& date);

// Days from 1970-01-01 (negative before it). The date must be real.
std::int64_t day_number(const CalendarDate& date);
// The date `days` after 1970-01-01; nullopt when it falls outside the years handled.
std::optional<CalendarDate> date_of_day_number(std::int64_t days);

Weekday weekday(const CalendarDate& date);

// Today's date on this machine's clock, in its local time zone; 1970-01-01 when the clock
// cannot be read as a date.
CalendarDate local_today();

}  // namespace gridlark

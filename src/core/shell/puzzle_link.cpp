/*
 * Writes and reads the fragment that names a puzzle after the play page's address. puzzle_link
 * joins the address and '#' to either "daily-" plus the ISO date or the decimal number, then '-'
 * and the language tag. read_puzzle_link splits at the last '-', checks the tag, then reads the
 * daily form or the digits.
 */
#include "core/shell/puzzle_link.h"

namespace gridlark {
namespace {

constexpr std::string_view kDailyPrefix = "daily-";

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// "En" or "Fr" for the tag "en" or "fr" in any case; nothing for anything else.
std::optional<std::string> language_of_tag(std::string_view tag) {
  if (tag.size() != 2) return std::nullopt;
  const std::string lowered{lower(tag[0]), lower(tag[1])};
  if (lowered == "en") return "En";
  if (lowered == "fr") return "Fr";
  return std::nullopt;
}

}  // namespace

std::string default_play_address() { return std::string(GRIDLARK_WEB_BASE) + "/play/"; }

std::string puzzle_link(std::string_view play_address, const PuzzleNumber& number,
                        const std::optional<CalendarDate>& day) {
  if (play_address.empty() || !number.numbered()) return {};
  std::string link(play_address);
  link += '#';
  if (day) {
    link += std::string(kDailyPrefix) + iso_date(*day);
  } else {
    link += std::to_string(number.value());
  }
  return link + "-" + number.language_tag();
}

std::optional<LinkedPuzzle> read_puzzle_link(std::string_view fragment) {
  if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
  // The last dash matters: in "daily-2025-03-14-fr" it comes just before "fr", while the first
  // dash would cut the name off after "daily".
  const std::size_t dash = fragment.rfind('-');
  if (dash == std::string_view::npos) return std::nullopt;
  auto language = language_of_tag(fragment.substr(dash + 1));
  if (!language) return std::nullopt;
  const std::string_view name = fragment.substr(0, dash);
  LinkedPuzzle linked;
  linked.language_code = std::move(*language);
  // A name starting with d or D is read only as a day, with "daily-" matched in any case. A name
  // of just "daily-" is too short for this branch and fails the digit check instead.
  if (name.size() > kDailyPrefix.size() && lower(name[0]) == 'd') {
    for (std::size_t i = 0; i < kDailyPrefix.size(); ++i)
      if (lower(name[i]) != kDailyPrefix[i]) return std::nullopt;
    linked.day = parse_iso_date(name.substr(kDailyPrefix.size()));
    if (!linked.day) return std::nullopt;
    return linked;
  }
  // Up to nine digits: PuzzleNumber::kLargest has nine.
  if (name.empty() || name.size() > 9) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : name) {
    if (c < '0' || c > '9') return std::nullopt;
    // Nine digits stay below 10^9, which fits in uint32_t, so the value cannot overflow before the
    // range check.
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (value < PuzzleNumber::kSmallest || value > PuzzleNumber::kLargest) return std::nullopt;
  linked.number = value;
  return linked;
}

}  // namespace gridlark

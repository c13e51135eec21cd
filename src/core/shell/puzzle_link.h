#pragma once
// The address that opens a puzzle in the browser version of the game: the play page's
// address, then a fragment naming the puzzle: "#48213-en" for a numbered puzzle,
// "#daily-2025-03-14-fr" for the puzzle of a day.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/puzzle/calendar_date.h"
#include "core/puzzle/puzzle_number.h"

namespace gridlark {

// The play page under the maker's web server (GRIDLARK_WEB_BASE), "…/play/".
std::string default_play_address();

// The link to the puzzle: `play_address` followed by its fragment, the day's form when `day`
// is given. "" for an unnumbered puzzle, whose number no page can build, and for an empty
// address.
std::string puzzle_link(std::string_view play_address, const PuzzleNumber& number,
                        const std::optional<CalendarDate>& day = std::nullopt);

// A puzzle as a link's fragment names it: a number, or a day, and a language ("En" or "Fr").
struct LinkedPuzzle {
  std::uint32_t number = 0;  // 0 for a day's puzzle
  std::optional<CalendarDate> day;
  std::string language_code;
};

// The puzzle named by a fragment as puzzle_link writes it, with or without its '#', the
// language in either case; nothing for anything else (a number out of 1 to
// PuzzleNumber::kLargest, a date that is no real day, another language, extra characters).
std::optional<LinkedPuzzle> read_puzzle_link(std::string_view fragment);

}  // namespace gridlark

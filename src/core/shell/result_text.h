#pragma once
// The short texts that name a solve and a day, in the player's language.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/play/play_controller.h"
#include "core/puzzle/calendar_date.h"
#include "core/puzzle/difficulty.h"
#include "core/puzzle/puzzle_number.h"

namespace gridlark {

// A day as the window shows it: "2025-03-14" in English, "14/03/2025" in French.
std::string day_text(std::string_view language_code, const CalendarDate& day);

// What a player shares after a solve, in Windows-1252:
//   "Gridlark No 48213 · EN · Hard · 12:34 · 0 hints"
//   "Gridlark 2025-03-14 · No 48213 · EN · Hard · 12:34 · 1 hint"      (the puzzle of a day)
//   "Grillemots 14/03/2025 · N° 48213 · FR · Difficile · 12:34 · 0 indice"
// The puzzle's own language names it (its number's label); the rest is in the player's
// language. A level of Any is left out, and so is the number of an unnumbered puzzle.
// With a play page's address, a second line holds the link that opens the same puzzle in a
// browser (see puzzle_link), "https://gridlark.example.org/play/#48213-en"; an unnumbered
// puzzle has no link and keeps its one line.
std::string result_text(std::string_view language_code, const PuzzleNumber& number, Difficulty level,
                        std::int64_t seconds, int hints, const std::optional<CalendarDate>& day = std::nullopt,
                        std::string_view play_address = {});

// What the player is told of a play event, in Windows-1252: that the cell cannot take the
// word, that the word does not fit or is in place already, that the puzzle is solved (in
// `seconds` with `hints`, at the level the caption names when there is one) or that the
// full board holds a wrong letter. Nothing for an event the board shows by itself.
std::optional<std::string> play_message(std::string_view language_code, const PlayNews& news, std::int64_t seconds,
                                        int hints, const std::string& level_caption);

// "No 48213 · EN. Level: Hard. Time: 3:04. Hints: 2. Words left: 12." in the language of
// the code, in Windows-1252; the name and the level are left out when empty.
std::string status_text(std::string_view language_code, const std::string& name, const std::string& level_caption,
                        std::int64_t seconds, int hints, int words_left);

// What the solved panel says of a solved puzzle, a line each, in Windows-1252: a title, the
// time, the hints, then the level caption and the puzzle's name when not empty, then the days
// in a row when the puzzle is a day's (`streak` given).
std::vector<std::string> solved_lines(std::string_view language_code, std::int64_t seconds, int hints,
                                      const std::string& level_caption, const std::string& name,
                                      std::optional<int> streak);

}  // namespace gridlark

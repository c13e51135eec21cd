/*
 * Builds the texts the window shows or copies about a puzzle: the shareable result, the message
 * after a move, the spoken status and the lines of the solved window. Each piece comes from text()
 * in the language of the code, with times formatted by PlayClock::format. The result joins its
 * parts with a middle dot and adds the puzzle's link on its own line when one can be made.
 */
#include "core/shell/result_text.h"

#include <algorithm>
#include <cstdio>

#include "core/language.h"
#include "core/play/play_clock.h"
#include "core/shell/menu.h"
#include "core/shell/puzzle_link.h"
#include "core/shell/texts.h"

namespace gridlark {
namespace {

constexpr std::string_view kSeparator = " \xB7 ";  // a middle dot in Windows-1252

}  // namespace

// English days take the ISO form. French ones read day/month/year with zero padding, so 14 March
// 2025 gives 14/03/2025; snprintf cuts anything longer than the buffer.
std::string day_text(std::string_view language_code, const CalendarDate& day) {
  if (!is_french(language_code)) return iso_date(day);
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", day.day, day.month, day.year);
  return text;
}

std::string result_text(std::string_view language_code, const PuzzleNumber& number, Difficulty level,
                        std::int64_t seconds, int hints, const std::optional<CalendarDate>& day,
                        std::string_view play_address) {
  // The window's title without its version: "Gridlark " or "Grillemots ".
  std::string result = text(language_code, Text::WindowTitle);
  if (day) result += day_text(language_code, *day) + std::string(kSeparator);
  result += number.label();
  if (level != Difficulty::Any) result += std::string(kSeparator) + level_name(language_code, level);
  result += std::string(kSeparator) + PlayClock::format(seconds);
  // A negative hint count is shown as 0. French uses the singular for 0 and 1, English only for
  // exactly 1, so 0 hints reads as plural in English and singular in French.
  hints = std::max(hints, 0);
  const bool singular = is_french(language_code) ? hints <= 1 : hints == 1;
  result += std::string(kSeparator) + std::to_string(hints) +
            text(language_code, singular ? Text::HintSingular : Text::HintPlural);
  // puzzle_link gives "" for an unnumbered puzzle or an empty address, and then no line break is
  // added.
  if (const std::string link = puzzle_link(play_address, number, day); !link.empty()) result += "\n" + link;
  return result;
}

std::optional<std::string> play_message(std::string_view language_code, const PlayNews& news, std::int64_t seconds,
                                        int hints, const std::string& level_caption) {
  // Solving takes precedence over a full but wrong board and over any move event. The level
  // sentence is added only when a caption is given.
  if (news.solved) {
    return text(language_code, Text::PuzzleSolved) + PlayClock::format(seconds) +
           text(language_code, Text::HintsUsed) + std::to_string(hints) + "." +
           (level_caption.empty() ? std::string() : " " + level_caption + ".");
  }
  if (news.full_but_wrong) return text(language_code, Text::BoardFullButWrong);
  switch (news.event) {
    case PlayEvent::UseDifferentCell: return text(language_code, Text::UseDifferentCell);
    case PlayEvent::DoesNotFit: return text(language_code, Text::WordDoesNotFit);
    case PlayEvent::AlreadyInPlace: return text(language_code, Text::WordAlreadyInPlace);
    // Any other event gives no message.
    default: return std::nullopt;
  }
}

std::string status_text(std::string_view language_code, const std::string& name, const std::string& level_caption,
                        std::int64_t seconds, int hints, int words_left) {
  // The name and the level caption each end in ". " only when present, so an empty one leaves no
  // stray separator.
  std::string status = name.empty() ? std::string() : name + ". ";
  if (!level_caption.empty()) status += level_caption + ". ";
  return status + text(language_code, Text::TimeCaption) + PlayClock::format(seconds) + ". " +
         text(language_code, Text::HintsCaption) + std::to_string(hints) + ". " +
         text(language_code, Text::WordsLeftCaption) + std::to_string(words_left) + ".";
}

std::vector<std::string> solved_lines(std::string_view language_code, std::int64_t seconds, int hints,
                                      const std::string& level_caption, const std::string& name,
                                      std::optional<int> streak) {
  // The title, time and hints lines are always there. Level, name and streak follow in that order
  // only when present, so the list has three to six lines.
  std::vector<std::string> lines = {text(language_code, Text::SolvedTitle),
                                    text(language_code, Text::TimeCaption) + PlayClock::format(seconds),
                                    text(language_code, Text::HintsCaption) + std::to_string(hints)};
  if (!level_caption.empty()) lines.push_back(level_caption);
  if (!name.empty()) lines.push_back(name);
  if (streak) lines.push_back(text(language_code, Text::CurrentStreak) + std::to_string(*streak));
  return lines;
}

}  // namespace gridlark

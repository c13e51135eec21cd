#pragma once
// The puzzle of a day and the player's progress on it, kept apart from the last puzzle so
// that reopening the day's puzzle brings its board back however many puzzles were played in
// between. One file per language, gridlark-daily-en.txt and gridlark-daily-fr.txt, CR LF
// line ends:
//   Gridlark daily 1
//   day=YYYY-MM-DD
//   number=N
//   the progress, as gridlark-progress.txt holds it (25 lines)
//   the puzzle, as entre.txt holds it, to the end

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/files/progress_file.h"
#include "core/files/puzzle_file.h"
#include "core/puzzle/calendar_date.h"
#include "core/puzzle/puzzle_number.h"

namespace gridlark {

// A daily file larger than this is not read (a puzzle file at its bound and a progress).
inline constexpr std::size_t kLargestDailyFile = kLargestPuzzleFile + 8 * 1024;

struct DailySave {
  CalendarDate day;
  PuzzleNumber number;       // numbered, in the language of the file
  std::string puzzle_bytes;  // the puzzle file's bytes
  Progress progress;         // for the puzzle of those bytes
};

// "gridlark-daily-fr.txt" for French, "gridlark-daily-en.txt" for any other language.
std::string daily_file_name(std::string_view language_code);

// The file's bytes for the save.
std::string format_daily(const DailySave& save);

// The save in the bytes when they are whole: a real day, a number, a playable puzzle (see
// is_playable) within kLargestPuzzleFile and a progress that belongs to it; the number is
// taken in the language of the code. Nothing otherwise.
std::optional<DailySave> read_daily(std::string_view bytes, std::string_view language_code);

}  // namespace gridlark

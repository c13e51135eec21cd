#pragma once
// The player's record, kept in gridlark-record.txt beside the other files: the totals of
// each level and of the puzzles of the day, the streak of days' puzzles solved, and the
// last puzzles started, so that a puzzle is counted once however often it comes back.
//
// The file is ASCII with CR LF line ends:
//   Gridlark record 1
//   easy=STARTED,SOLVED,WITHOUT_HINTS,BEST     (then medium=, hard=, daily=; BEST in seconds, - for none)
//   streak=CURRENT,LONGEST,LAST_DAY            (LAST_DAY YYYY-MM-DD, - for none)
//   puzzle=KEY,LEVEL,DAY,started|solved,SECONDS,HINTS   (oldest first; DAY - for none)

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/puzzle/calendar_date.h"
#include "core/puzzle/difficulty.h"

namespace gridlark {

inline constexpr const char* kRecordFileName = "gridlark-record.txt";
// A record file larger than this is not read: it is moved aside as a damaged one. The
// largest the game writes (kMostPuzzlesKept puzzles of the longest key) is under 100 KiB.
inline constexpr std::size_t kLargestRecordFile = 256 * 1024;
// The record remembers this many puzzles, the oldest forgotten first; the totals and the
// streak keep counting whatever is forgotten.
inline constexpr std::size_t kMostPuzzlesKept = 1000;
// The longest puzzle key, and the largest count or number of seconds a record may hold.
inline constexpr std::size_t kLongestPuzzleKey = 32;
inline constexpr std::int64_t kMostRecordedSeconds = 1'000'000'000;
inline constexpr int kMostRecordedCount = 1'000'000'000;

// The rows of the record's figures: one per level, and one for the puzzles of the day.
enum class RecordRow { Easy, Medium, Hard, Daily };
inline constexpr std::size_t kRecordRows = 4;

struct RowTotals {
  int started = 0;
  int solved = 0;
  int solved_without_hints = 0;
  std::optional<std::int64_t> best_seconds;  // none until one is solved

  friend bool operator==(const RowTotals&, const RowTotals&) = default;
};

// The days' puzzles solved on consecutive days: `current` days in a row up to `last_day`,
// the latest day whose puzzle was solved; `longest` the longest run there ever was.
struct DailyStreak {
  int current = 0;
  int longest = 0;
  std::optional<CalendarDate> last_day;

  friend bool operator==(const DailyStreak&, const DailyStreak&) = default;
};

struct RecordedPuzzle {
  // "48213-En" for a numbered puzzle, "#" and the digest of its file for another one;
  // 1 to kLongestPuzzleKey letters, digits, '-' or '#'.
  std::string key;
  Difficulty level = Difficulty::Any;  // Any when the puzzle could not be graded
  std::optional<CalendarDate> day;     // the day whose puzzle it is, if it is one
  bool solved = false;
  std::int64_t seconds = 0;  // the time of the solve; 0 until solved
  int hints = 0;             // the hints of the solve; 0 until solved

  friend bool operator==(const RecordedPuzzle&, const RecordedPuzzle&) = default;
};

struct PlayerRecord {
  std::array<RowTotals, kRecordRows> totals{};
  DailyStreak streak;
  // Oldest event first (a puzzle moves to the end when it is solved); at most
  // kMostPuzzlesKept, each key once.
  std::vector<RecordedPuzzle> puzzles;

  [[nodiscard]] RowTotals& row(RecordRow which) { return totals[static_cast<std::size_t>(which)]; }
  [[nodiscard]] const RowTotals& row(RecordRow which) const { return totals[static_cast<std::size_t>(which)]; }

  friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

// The file's bytes for the record.
std::string format_record(const PlayerRecord& record);

// The record in the bytes when they are a whole record as format_record writes it, within
// every bound above and consistent (no more solved than started, a streak no longer than
// the longest, each puzzle once); nothing otherwise.
std::optional<PlayerRecord> read_record(std::string_view bytes);

// The record file of a files folder.
class RecordStore {
 public:
  explicit RecordStore(std::filesystem::path folder) : m_path(std::move(folder) / kRecordFileName) {}

  [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

  // The record in the file; an empty record when there is none. A file that is no record
  // (damaged, over kLargestRecordFile, unreadable) is moved aside as
  // gridlark-record.txt.damaged (-2, -3 ... when taken), never deleted, and an empty record
  // is returned; so is one when a folder stands under the name, which is left alone. A
  // damaged file that cannot be moved aside (every .damaged name taken) stays where it is,
  // and the store writes nothing over it until a load finds the name free or a record.
  [[nodiscard]] PlayerRecord load() const;

  // Replaces the file with the record, whole or not at all; false when it cannot be written
  // or a damaged file that could not be moved aside stands under the name.
  bool save(const PlayerRecord& record) const;

 private:
  std::filesystem::path m_path;
  mutable bool m_damaged_in_place = false;
};

}  // namespace gridlark

#pragma once
// Counting the player's puzzles into the record: each puzzle is counted started once and
// solved once, however often it is restored, undone and solved again, and the figures the
// statistics window shows are worked out from the record.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/player_record.h"
#include "core/puzzle/calendar_date.h"
#include "core/puzzle/difficulty.h"
#include "core/puzzle/puzzle_number.h"

namespace gridlark {

// How many solve times of each level the chart shows: the last ones.
inline constexpr std::size_t kChartedSolves = 30;

// A puzzle as the record knows it.
struct RecordedIdentity {
  std::string key;                     // see record_key
  Difficulty level = Difficulty::Any;  // its grade; Any when reasoning cannot solve it
  std::optional<CalendarDate> day;     // the day whose puzzle it is, if it is one
};

// The record's key of a puzzle: "48213-En" for a numbered puzzle, "48213-En-20250314" for
// the puzzle of a day, "#" and the digest of its file (puzzle_digest) for one without a
// number.
std::string record_key(const PuzzleNumber& number, std::string_view digest,
                       const std::optional<CalendarDate>& day = std::nullopt);

struct RowFigures {
  int started = 0;
  int solved = 0;
  int solved_without_hints = 0;
  std::optional<std::int64_t> best_seconds;
  // The median of the solve times the record still remembers (its last kMostPuzzlesKept
  // puzzles); the mean of the two middle ones, rounded down, for an even count.
  std::optional<std::int64_t> median_seconds;
};

struct RecordSummary {
  std::array<RowFigures, kRecordRows> rows{};
  int current_streak = 0;  // 0 once a day has gone by without its puzzle solved
  int longest_streak = 0;
  // For Easy, Medium and Hard: the last kChartedSolves solve times, oldest first.
  std::array<std::vector<std::int64_t>, 3> recent_solves{};

  [[nodiscard]] const RowFigures& row(RecordRow which) const { return rows[static_cast<std::size_t>(which)]; }
  [[nodiscard]] const std::vector<std::int64_t>& solves_of(Difficulty level) const;
  // True when no puzzle was ever started.
  [[nodiscard]] bool empty() const;
  // True when a solve time of some level is there to chart.
  [[nodiscard]] bool has_solve_times() const;
};

class RecordBook {
 public:
  explicit RecordBook(PlayerRecord record = {}) : m_record(std::move(record)) {}

  [[nodiscard]] const PlayerRecord& record() const { return m_record; }

  // Counts the puzzle as started in its level's row (and the day's row for a day's
  // puzzle) unless the record already knows it. True when the record changed.
  bool note_started(const RecordedIdentity& puzzle);

  // Counts the solve, in `seconds` with `hints` hints, unless the record already holds the
  // puzzle as solved; a puzzle the record does not know is counted started too. A day's
  // puzzle extends the streak when its day follows the streak's last day, starts a new one
  // when a day was missed, and leaves it alone when its day is not later (a clock set
  // back, the same day's other language). Negative figures count as 0. True when the
  // record changed.
  bool note_solved(const RecordedIdentity& puzzle, std::int64_t seconds, int hints);

  // The figures as they stand on `today` (the player's local date), for the current streak.
  [[nodiscard]] RecordSummary summary(const CalendarDate& today) const;

 private:
  std::vector<RecordedPuzzle>::iterator find(std::string_view key);
  void forget_oldest();

  PlayerRecord m_record;
};

}  // namespace gridlark
